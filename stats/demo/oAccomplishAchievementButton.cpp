/*
 * Accomplishes the achievement with the fixed key "manualtest" when the inherited timer calls act.
 */
#include "stats/demo/oAccomplishAchievementButton.h"

#include "stats/Facade.h"

FB_REGISTER(oAccomplishAchievementButton)

void oAccomplishAchievementButton::onCreate() {
  oDemoButton::onCreate();
  text = "Accomplish test achievement";
}

void oAccomplishAchievementButton::act() {
  stats::accomplishAchievement("manualtest");
}
