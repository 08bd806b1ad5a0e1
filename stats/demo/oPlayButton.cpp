/*
 * Button that makes the OurName global the current player in the globals, the saved settings and
 * the stats client.
 */
#include "stats/demo/oPlayButton.h"

#include "engine/core/Game.h"
#include "stats/Facade.h"
#include "stats/demo/DemoScreen.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oPlayButton)

void oPlayButton::onCreate() {
  oDemoButton::onCreate();
  text = "Play";
}

void oPlayButton::act() {
  engine::Game& g = engine::game();
  const std::string name = stats::demo::globalText("OurName");
  g.global("CurrentPlayer") = name;
  if (auto* c = stats::controller()) c->qv_setSetting("currentPlayer", name);
  stats::setPlayerNickname(name);
  // No stored id means a first play, which the scores screen later turns into the firstTime
  // achievement.
  if (stats::demo::storedId(name).is_null()) g.global("FirstPlay") = 1;
}
