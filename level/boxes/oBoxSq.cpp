/*
 * Supplies the right-firing beam that LaserBox asks for on contact or tap.
 */
#include "level/boxes/oBoxSq.h"

#include "engine/core/Game.h"
#include "level/hazards/oLaser.h"

FB_REGISTER(oBoxSq)

void oBoxSq::createBeam(float bx, float by) { engine::game().create<oLaser>(bx, by, 0); }

// Calls fireFrom() directly, which bypasses the hp test in contactResponse().
void oBoxSq::onTap() { fireFrom(x, y + 20); }
