/*
 * Restores the saved player name on creation, passes it to the globals, the stats client and the
 * name fields, and draws the title texts. The id text is built once at creation, so an id that
 * arrives later does not change it.
 */
#include "stats/demo/oStartController.h"

#include "engine/core/Game.h"
#include "stats/Facade.h"
#include "stats/Text.h"
#include "stats/demo/oPlayerNameField.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oStartController)

using engine::Json;
using stats::demo::Line;
namespace gfx = engine::gfx;

void oStartController::onCreate() {
  engine::Game& g = engine::game();
  stats::logLine("oStartController: Create event action is called!");
  const oQuorvexController* c = stats::controller();
  const Json player = c ? c->qv_getSetting("currentPlayer", "Anonymous") : Json("Anonymous");
  g.global("CurrentPlayer") = player;
  const std::string name = stats::asText(player);
  stats::setPlayerNickname(name);
  // A field created earlier has already copied the old global, so its text is replaced here.
  g.each<oPlayerNameField>([&](oPlayerNameField& f) { f.text = name; });
  stats::setCallbackScripts("demoErrorResponseCallback", "demoAchievementsAccomplishedCallback");
  // The play button sets this to 1 again for a name without a stored id.
  g.global("FirstPlay") = 0;
  const Json id = stats::demo::storedId(name);
  g.global("Quorvex_ID_Text") = id.is_null() ? std::string("No Quorvex ID retrieved yet. Upload a highscore to get one!")
                                             : "Your Quorvex player ID is '" + stats::asText(id) + "'!";
}

std::vector<Line> oStartController::lines() const {
  return {{"Quorvex Test game", 100, gfx::Font::fontBig},
          {"running on desktop Linux", 180, gfx::Font::fontBig},
          {"Player name", 330},
          {stats::demo::globalText("Quorvex_ID_Text"), 450}};
}

void oStartController::onDraw() { stats::demo::drawLines(lines()); }
