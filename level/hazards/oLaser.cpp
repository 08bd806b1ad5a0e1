/*
 * Sets up a rightward beam: the hit area runs from kClear to kBeamReach beside the origin, and the
 * shot sounds once, on creation.
 */
#include "level/hazards/oLaser.h"

#include "engine/core/Game.h"
#include "level/Stage.h"
#include "level/hazards/Beam.h"
#include "level/hazards/HitArea.h"

FB_REGISTER(oLaser)

void oLaser::onCreate() {
  sprite = engine::game().spriteId("sLaser");
  imageSpeed = 0;
  level::playEffect("sndBoxLaser", 1);
  usePhysicsShape(level::hitBox(kClear, -level::kBeamHalfWidth, level::kBeamReach, level::kBeamHalfWidth),
                  level::hazardSettings());
}

void oLaser::onDraw() { level::drawBeam(x, y, 1); }
