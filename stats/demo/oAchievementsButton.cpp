/*
 * Sets its label after the base create step and opens roomAchievements when activated.
 */
#include "stats/demo/oAchievementsButton.h"

#include "engine/core/Game.h"

FB_REGISTER(oAchievementsButton)

void oAchievementsButton::onCreate() {
  oDemoButton::onCreate();
  text = "Achievements";
}

void oAchievementsButton::act() {
  engine::game().gotoRoom("roomAchievements");
}
