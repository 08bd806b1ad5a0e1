/*
 * Button that raises user event 1 on each oAchievementsController instance; with no such instance
 * a press has no effect.
 */
#include "stats/demo/oPlayerAchievementsButton.h"

#include "engine/core/Game.h"
#include "stats/demo/oAchievementsController.h"

FB_REGISTER(oPlayerAchievementsButton)

void oPlayerAchievementsButton::onCreate() {
  oDemoButton::onCreate();
  text = "Player achievements";
}

void oPlayerAchievementsButton::act() {
  engine::game().each<oAchievementsController>([](oAchievementsController& c) { c.userEvent(1); });
}
