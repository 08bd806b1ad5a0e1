/*
 * Sets its label after the base create step and returns to roomStart.
 */
#include "stats/demo/oBackButton.h"

#include "engine/core/Game.h"

FB_REGISTER(oBackButton)

void oBackButton::onCreate() {
  oDemoButton::onCreate();
  text = "Back";
}

void oBackButton::act() {
  engine::game().gotoRoom("roomStart");
}
