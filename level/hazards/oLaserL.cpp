/*
 * Mirrors the rightward beam with negated bounds: the far end comes first, so the left edge stays
 * below the right one.
 */
#include "level/hazards/oLaserL.h"

#include "engine/core/Game.h"
#include "level/hazards/Beam.h"
#include "level/hazards/HitArea.h"

FB_REGISTER(oLaserL)

void oLaserL::onCreate() {
  sprite = engine::game().spriteId("sLaserL");
  imageSpeed = 0;
  usePhysicsShape(level::hitBox(-level::kBeamReach, -level::kBeamHalfWidth, -kClear, level::kBeamHalfWidth),
                  level::hazardSettings());
}

void oLaserL::onDraw() { level::drawBeam(x, y, -1); }
