#include "stats/demo/oSetupController.h"

#include "engine/core/Game.h"

FB_REGISTER(oSetupController)

// Every screen names its font when it draws, so there is no text font to set here.
void oSetupController::onCreate() {
  engine::game().random().reseed();
  setTimer(0, 1);
}

void oSetupController::onTimer(int index) {
  if (index == 0) engine::game().gotoRoom("roomStart");
}
