/*
 * Shows either the full achievement list or the player's own. Creation and user events set
 * retrieveAll and start the fetch timer, which sends the matching request. Drawing doesn't wait
 * for the answer: each frame reads the client's current table, and lines() shows a progress text
 * until that is an array. lines() and badges() must keep the same row spacing.
 */
#include "stats/demo/oAchievementsController.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "stats/Facade.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oAchievementsController)

using engine::Json;
using stats::demo::Line;
namespace gfx = engine::gfx;

namespace {
constexpr float kTop = 200;
constexpr float kBadgeScale = 0.2f;

float centre() { return static_cast<float>(engine::game().room().width) / 2; }
}  // namespace

void oAchievementsController::describe(engine::FieldTable& t) {
  t.add("retrieveAll", &oAchievementsController::retrieveAll).add("title", &oAchievementsController::title);
}

void oAchievementsController::onCreate() {
  retrieveAll = 1;
  title = "Not set";
  setTimer(kFetchTimer, 1);
}

void oAchievementsController::userEvent(int n) {
  if (n != 0 && n != 1) return;
  // The event number is the reverse of the flag: event 0 sets retrieveAll to 1, event 1 sets it to
  // 0.
  retrieveAll = n == 0 ? 1 : 0;
  setTimer(kFetchTimer, 1);
}

void oAchievementsController::onTimer(int index) {
  if (index != kFetchTimer) return;
  if (retrieveAll == 1) stats::getAllAchievements();
  else stats::getPlayerAchievements();
}

std::vector<Line> oAchievementsController::lines() const {
  const oQuorvexController* c = stats::controller();
  std::vector<Line> out{{retrieveAll == 1 ? "All available achievements" : "Player's achievements", 30,
                         gfx::Font::fontBig}};
  // Without a controller the table reads as 0, the same as one not yet received. The reference
  // keeps the conditional's temporary alive until the function returns.
  const Json& table = retrieveAll == 1 ? (c ? c->qvAllAchievements : Json(0)) : (c ? c->qvPlayerAchievements : Json(0));
  if (table == 0 || !table.is_array()) {
    out.push_back({retrieveAll == 1 ? "Retrieving all achievements information..."
                                    : "Retrieving player achievements information...",
                   kTop});
    return out;
  }
  float y = kTop;
  for (const Json& row : table) {
    out.push_back({stats::demo::achievementLine(row), y});
    if (retrieveAll == 1) {
      y += 30;
    } else {
      // Column 5 holds the accomplished state; this second line makes a player entry 60 high
      // instead of 30.
      out.push_back({"Accomplished: " + stats::demo::column(row, 5), y + 30});
      y += 60;
    }
  }
  return out;
}

std::vector<oAchievementsController::Badge> oAchievementsController::badges() const {
  std::vector<Badge> out;
  const oQuorvexController* c = stats::controller();
  if (retrieveAll == 1 || !c || !c->qvPlayerAchievements.is_array()) return out;
  gfx::Renderer& r = engine::game().gfx();
  float y = kTop;
  for (const Json& row : c->qvPlayerAchievements) {
    // The size test guards the index; anything but a true boolean counts as not accomplished.
    const bool done = row.is_array() && row.size() > 5 && row[5] == true;
    // Column 3 is the active badge's URL and column 4 the inactive one's.
    const Json url = row.is_array() && row.size() > 4 ? row[done ? 3 : 4] : Json();
    if (url.is_string()) {
      const gfx::SpriteId s = stats::getAchievementSprite(url.get<std::string>());
      // The offset uses the unscaled width: a sprite 256 wide gets its left edge 266 left of the
      // centre.
      if (const gfx::SpriteInfo* info = s == gfx::kNoSprite ? nullptr : r.info(s))
        out.push_back({s, centre() - static_cast<float>(info->width) - 10, y});
    }
    // Advances even when no badge was added, so later badges stay level with their text.
    y += 60;
  }
  return out;
}

void oAchievementsController::onDraw() {
  gfx::Renderer& r = engine::game().gfx();
  gfx::DrawParams p;
  p.xscale = p.yscale = kBadgeScale;
  for (const Badge& b : badges()) {
    // Not tested for null, because badges() lists only sprites whose info was found.
    const gfx::SpriteInfo* info = r.info(b.sprite);
    // The badge's origin is its centre; place its top-left corner.
    r.drawSprite(b.sprite, 0, b.x + info->originX * kBadgeScale, b.y + info->originY * kBadgeScale, p);
  }
  // Drawn last, so the text lies over the badges.
  stats::demo::drawLines(lines());
}
