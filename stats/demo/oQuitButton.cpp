/*
 * Button that ends the game through the engine when pressed.
 */
#include "stats/demo/oQuitButton.h"

#include "engine/core/Game.h"

FB_REGISTER(oQuitButton)

void oQuitButton::onCreate() {
  oDemoButton::onCreate();
  text = "Quit";
}

void oQuitButton::act() {
  engine::game().endGame();
}
