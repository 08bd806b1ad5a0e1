#include "level/effects/oPyl.h"

#include "level/Stage.h"

FB_REGISTER(oPyl)

void oPyl::onCreate() {
  launchMapStreak();
}

void oPyl::onStep() { fly(); }

// The trail is drawn at full opacity, so it shows even where the sprite is invisible.
void oPyl::onDraw() { drawStreak(0, 1, 1); }
