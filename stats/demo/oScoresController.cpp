/*
 * Uploads the last winning score, then uses timers to ask for the rank and the score list once the
 * upload has had time to go out. Answers are not handed to this class: they land in qvRank and
 * qvHighscores on the stats controller, and lines() reads both anew for every draw. Until a table
 * has arrived, a waiting text takes its place.
 */
#include "stats/demo/oScoresController.h"

#include "engine/core/Game.h"
#include "stats/Facade.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oScoresController)

using engine::Json;
using stats::demo::Line;
namespace gfx = engine::gfx;

namespace {
// Timers count frames, so 3 * kSecond is 180 frames, or three seconds at 60 frames per second.
constexpr int kSecond = 60;
}  // namespace

void oScoresController::onCreate() {
  uploadAndSchedule();
  // Drops the URL of an earlier link request, so the link button stays without effect until a new
  // answer brings one.
  if (auto* c = stats::controller()) c->qvLinkAccountURL = nullptr;
  setTimer(kLinkTimer, 3 * kSecond);
}

void oScoresController::onRoomStart() { uploadAndSchedule(); }

void oScoresController::uploadAndSchedule() {
  engine::Game& g = engine::game();
  const Json score = stats::numberValue(stats::demo::lastWinningScore());
  g.global("CurrentScore") = score;
  g.global("LastScore") = score;
  // Issued in the same frame: the second is refused while the first is pending.
  stats::sendGTDValue("clicked", "+" + stats::asText(score));
  stats::sendHighscore(score.get<double>());
  setTimer(kRankTimer, kSecond);
  setTimer(kListTimer, 2 * kSecond);
  if (g.global("FirstPlay") == 1) setTimer(kFirstTimeTimer, 2 * kSecond);
}

void oScoresController::onTimer(int index) {
  switch (index) {
    case kRankTimer:
      stats::getRank();
      break;
    case kListTimer:
      stats::getHighscoreList(10);
      break;
    case kFirstTimeTimer:
      checkFirstTime();
      break;
    case kLinkTimer:
      if (const auto* c = stats::controller(); c && !c->playerID.is_null()) stats::linkAccount(c->playerID);
      break;
    default:
      break;
  }
}

// The id arrives with the answer to the first upload; until then look again every second.
void oScoresController::checkFirstTime() {
  engine::Game& g = engine::game();
  if (g.global("FirstPlay") != 1) return;
  if (!stats::demo::storedId(stats::demo::globalText("CurrentPlayer")).is_null()) {
    stats::accomplishAchievement("firstTime");
    // Clearing the flag ends the one-second polling and keeps a later visit from reporting the
    // achievement again.
    g.global("FirstPlay") = 0;
  } else {
    setTimer(kFirstTimeTimer, kSecond);
  }
}

std::vector<Line> oScoresController::lines() const {
  using stats::demo::column;
  std::vector<Line> out{{"Scores", 30, gfx::Font::fontBig}};
  const oQuorvexController* c = stats::controller();
  // The conditional yields a temporary copy, and binding it to the reference keeps it alive to the
  // end of the function.
  const Json& rank = c ? c->qvRank : Json(0);
  // The table starts as 0, meaning no answer yet; an empty array is also treated as waiting,
  // because rank[0] is read below.
  if (rank == 0 || !rank.is_array() || rank.empty()) {
    out.push_back({"Retrieving rank information...", 100});
  } else {
    const Json& r = rank[0];
    out.push_back({column(r, 0) + ", your best score is " + column(r, 3) + ". place with a score of " + column(r, 1) +
                       " at " + column(r, 4),
                   100});
  }
  const Json& scores = c ? c->qvHighscores : Json(0);
  if (scores == 0 || !scores.is_array()) {
    out.push_back({"Retrieving highscore information...", 200});
  } else {
    // Rows are 30 apart, so ten entries run from y 200 to 470.
    float y = 200;
    for (const Json& row : scores) {
      out.push_back({stats::demo::rankLine(row), y});
      y += 30;
    }
  }
  return out;
}

void oScoresController::onDraw() { stats::demo::drawLines(lines()); }
