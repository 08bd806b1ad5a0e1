/*
 * Button that switches to the roomSectionScores room when it is pressed.
 */
#include "stats/demo/oSectionButton.h"

#include "engine/core/Game.h"

FB_REGISTER(oSectionButton)

void oSectionButton::onCreate() {
  oDemoButton::onCreate();
  text = "Section scores";
}

void oSectionButton::act() {
  engine::game().gotoRoom("roomSectionScores");
}
