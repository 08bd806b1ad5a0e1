#include "level/hazards/oDestr.h"

#include "engine/core/Game.h"
#include "level/hazards/HitArea.h"

FB_REGISTER(oDestr)

namespace {
// Used when the sprite is missing: reaches the fragments next to the ball.
constexpr float kFallbackRadius = 40;
}  // namespace

void oDestr::onCreate() {
  sprite = engine::game().spriteId("sDestr");
  usePhysicsShape(level::spriteOutline(*this, kFallbackRadius), level::hazardSettings());
  setTimer(kLifeTimer, kLifeFrames);
}

void oDestr::onTimer(int index) {
  if (index == kLifeTimer) engine::game().destroy(this);
}
