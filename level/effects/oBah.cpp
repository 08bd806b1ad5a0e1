#include "level/effects/oBah.h"

#include "level/Stage.h"

FB_REGISTER(oBah)

// Advanced by hand rather than by the strip's own rate, so the flash runs one strip
// frame per game frame whatever rate the asset gives.
void oBah::onCreate() {
  sprite = level::ownSprite(*this);
  imageSpeed = 0;
  frame = 0;
}

void oBah::onStep() {
  if (frame >= kLastFrame) {
    engine::game().destroy(this);
    return;
  }
  frame += 1;
}
