/*
 * Asks for the rank section once on creation and draws the better ranks, the player's own and the
 * worse ranks as one list. Until qvRank is an array, a waiting text is shown instead.
 */
#include "stats/demo/oSectionScoresController.h"

#include "engine/core/Game.h"
#include "stats/Facade.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oSectionScoresController)

using engine::Json;
using stats::demo::Line;
namespace gfx = engine::gfx;

void oSectionScoresController::onCreate() { stats::getRankSection(); }

std::vector<Line> oSectionScoresController::lines() const {
  std::vector<Line> out{{"Section scores", 30, gfx::Font::fontBig}};
  const oQuorvexController* c = stats::controller();
  if (!c || c->qvRank == 0 || !c->qvRank.is_array()) {
    out.push_back({"Retrieving rank section information...", 100});
    return out;
  }
  float y = 100;
  // y carries over between calls: two better ranks at 100 and 130 put the player at 160. A table
  // still at its initial 0 takes no space.
  const auto rows = [&](const Json& table, gfx::Colour colour) {
    if (!table.is_array()) return;
    for (const Json& row : table) {
      out.push_back({stats::demo::rankLine(row), y, gfx::Font::fontNormal, colour});
      y += 30;
    }
  };
  rows(c->qvBetterRanks, gfx::colours::white);
  rows(c->qvRank, gfx::colours::lime);
  rows(c->qvWorseRanks, gfx::colours::white);
  return out;
}

void oSectionScoresController::onDraw() { stats::demo::drawLines(lines()); }
