/*
 * Button that switches to the roomScores room when it is pressed.
 */
#include "stats/demo/oScoresButton.h"

#include "engine/core/Game.h"

FB_REGISTER(oScoresButton)

void oScoresButton::onCreate() {
  oDemoButton::onCreate();
  text = "Scores";
}

void oScoresButton::act() {
  engine::game().gotoRoom("roomScores");
}
