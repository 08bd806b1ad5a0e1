/*
 * Passes the game's calls on to the one oQuorvexController, which is looked up anew each time, so
 * no pointer to it is kept. Operations that fetch data first clear the controller's result fields,
 * then start the request, so a caller can poll the fields without taking an old result for the new
 * one.
 */
#include "stats/Facade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Game.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

using engine::Json;

namespace stats {

oQuorvexController* controller() {
  return engine::hasGame() ? engine::game().first<oQuorvexController>() : nullptr;
}

void setPlayerNickname(const std::string& name) {
  if (auto* c = controller()) {
    c->playerNickname = name;
    // The nickname has to be set first, because the lookup goes by it. If no id is found, the next
    // upload goes out as a first-time one.
    c->playerID = c->qv_getPlayerID();
  }
}

int sendHighscore(double score) {
  auto* c = controller();
  return c ? sendGTDValue(c->highscoreGTD, numberValue(score)) : 0;
}

int sendGTDValue(const std::string& key, const Json& value) {
  auto* c = controller();
  if (!c) return 0;
  // The upload takes an object of values, so a single one is wrapped: key "coins" with 5 becomes
  // {"coins": 5}.
  Json values = Json::object();
  values[key] = value;
  return c->qv_share(c->playerID, c->playerNickname, values);
}

int getRank() {
  auto* c = controller();
  if (!c || c->playerID.is_null()) return 0;
  // Cleared even if the request is then refused, for instance because an older one is pending.
  // Without a player id the function has already returned and the old rank stays.
  c->qvRank = 0;
  return c->qv_getRank(c->playerID);
}

int getHighscoreList(double entries) {
  auto* c = controller();
  if (!c) return 0;
  c->qvHighscores = 0;
  c->qvHighscoresSize = 0;
  // NaN is replaced first, since clamp would let it through to the integer cast. 12.7 gives 12, 0
  // gives 1 and 500 gives 100.
  const double clamped = std::isnan(entries) ? 1 : std::clamp(std::floor(entries), 1.0, 100.0);
  return c->qv_getGTDList(c->highscoreGTD, static_cast<int>(clamped));
}

int linkAccount(const Json& id) {
  auto* c = controller();
  if (!c) return 0;
  c->qvLinkAccountURL = nullptr;
  c->qvLinkAccountPIN = nullptr;
  return c->qv_linkAccount(id);
}

int getRankSection() {
  auto* c = controller();
  if (!c || c->playerID.is_null()) return 0;
  // getRank and getRankSection share qvRank, so each call clears the other's result.
  c->qvRank = 0;
  c->qvWorseRanks = 0;
  c->qvWorseRanksSize = 0;
  c->qvBetterRanks = 0;
  c->qvBetterRanksSize = 0;
  return c->qv_getRankSection(c->playerID, c->highscoreGTD);
}

void setCallbackScripts(const Json& errorCallback, const Json& accomplishedCallback) {
  if (auto* c = controller()) {
    c->qvErrorCallback = errorCallback;
    c->qvAccomplishedCallback = accomplishedCallback;
  }
}

int getAllAchievements() {
  auto* c = controller();
  if (!c) return 0;
  c->qvAllAchievements = 0;
  c->qvAllAchievementsSize = 0;
  return c->qv_getAllAchievements();
}

int getPlayerAchievements() {
  auto* c = controller();
  if (!c) return 0;
  logLine("getPlayerAchievements(): entered");
  if (c->playerID.is_null()) {
    logLine("getPlayerAchievements(): playerID is undefined! Returning false.");
    return 0;
  }
  c->qvPlayerAchievements = 0;
  c->qvPlayerAchievementsSize = 0;
  return c->qv_getPlayerAchievements(c->playerID);
}

int accomplishAchievement(const std::string& key) {
  auto* c = controller();
  return c && !c->playerID.is_null() ? c->qv_accomplishAchievement(c->playerID, key) : 0;
}

engine::gfx::SpriteId getAchievementSprite(const std::string& url) {
  auto* c = controller();
  return c ? c->getAchievementSprite(url) : engine::gfx::kNoSprite;
}

}  // namespace stats
