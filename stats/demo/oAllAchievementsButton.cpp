/*
 * Sends user event 0 to the achievements controllers, which switches them to the full list and
 * fetches it again.
 */
#include "stats/demo/oAllAchievementsButton.h"

#include "engine/core/Game.h"
#include "stats/demo/oAchievementsController.h"

FB_REGISTER(oAllAchievementsButton)

void oAllAchievementsButton::onCreate() {
  oDemoButton::onCreate();
  text = "All achievements";
}

void oAllAchievementsButton::act() {
  engine::game().each<oAchievementsController>([](oAchievementsController& c) { c.userEvent(0); });
}
