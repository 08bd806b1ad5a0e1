/*
 * Supplies the left-firing box's beam: one oLaserL at the point passed in.
 */
#include "level/boxes/oBoxSqL.h"

#include "engine/core/Game.h"
#include "level/hazards/oLaserL.h"

FB_REGISTER(oBoxSqL)

void oBoxSqL::createBeam(float bx, float by) { engine::game().create<oLaserL>(bx, by, 0); }
