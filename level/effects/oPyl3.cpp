/*
 * Leaves launch, flight and drawing to Streak, passing a trail width of 0.5.
 */
#include "level/effects/oPyl3.h"

#include "level/Stage.h"

FB_REGISTER(oPyl3)

void oPyl3::onCreate() {
  launchMapStreak();
}

void oPyl3::onStep() { fly(); }

void oPyl3::onDraw() { drawStreak(0, 0.5f, 1); }
