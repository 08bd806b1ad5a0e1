// The achievement requests, the parsing of their answers and the badge-image cache.
#include "engine/core/Game.h"
#include "engine/net/ImageLoader.h"
#include "stats/Rows.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

using engine::Json;

// A result of 1 means only that the request has started; the table is filled later, when the
// answer is parsed. 0 means it was refused or could not start.
int oQuorvexController::qv_getAllAchievements() {
  stats::logLine("qv_getAllAchievements: entered");
  if (refusedPendingOrNoToken("qv_getAllAchievements", {allAchievementsRequest})) return 0;
  return issue(allAchievementsRequest, "GET", qv_getBaseURL() + "v1/achievements", "", false);
}

int oQuorvexController::qv_getPlayerAchievements(const Json& id) {
  stats::logLine("qv_getPlayerAchievements(): entered");
  if (refusedPendingOrNoToken("qv_getPlayerAchievements", {playerAchievementsRequest})) return 0;
  // This is null only if neither the caller nor playerID supplies an id, and without one the
  // address cannot be built.
  const Json player = resolvePlayerId(id);
  if (player.is_null()) {
    stats::logLine("qv_getPlayerAchievements(): No playerid in settings found!");
    return 0;
  }
  return issue(playerAchievementsRequest, "GET",
               qv_getBaseURL() + "v1/statistics/" + stats::pathSegment(player) + "/achievements", "", false);
}

int oQuorvexController::qv_accomplishAchievement(const Json& id, const std::string& key) {
  stats::logLine("qv_accomplishAchievement(): entered");
  if (refusedPendingOrNoToken("qv_accomplishAchievement", {accomplishAchievementRequest})) return 0;
  const Json player = resolvePlayerId(id);
  if (player.is_null()) {
    stats::logLine("qv_accomplishAchievement(): No playerid in settings found!");
    return 0;
  }
  // The key becomes one segment of the path, so it is percent-encoded to keep characters such as a
  // slash or a space from changing the address.
  return issue(accomplishAchievementRequest, "GET",
               qv_getBaseURL() + "v1/statistics/" + stats::pathSegment(player) + "/achievements/" + stats::percentEncode(key) +
                   "/accomplish",
               "", false);
}

void oQuorvexController::parseAllAchievements(const Json& map) {
  // fillTable writes the rows into its last argument and returns their number, so table and size
  // change together.
  qvAllAchievementsSize = stats::fillTable(stats::member(map, "achievements"), stats::kAchievementMembers,
                                           stats::kAchievementColumns, qvAllAchievements);
}

void oQuorvexController::parsePlayerAchievements(const Json& map) {
  // Each pair names a table column and the answer's member for it; the player's own accomplished
  // flag goes to column 5.
  static constexpr stats::Columns kWithFlag = {{0, "key"},          {1, "name"},           {2, "description"},
                                               {3, "image_active"}, {4, "image_inactive"}, {5, "accomplished"}};
  qvPlayerAchievementsSize = stats::fillTable(stats::member(map, "achievements"), kWithFlag,
                                              stats::kAchievementColumns, qvPlayerAchievements);
}

// The answer holds a single achievement instead of a list, so one row is built and no size is
// kept.
void oQuorvexController::parseAccomplish(const Json& map) {
  qvAccomplishedAchievement = stats::singleRow(
      stats::makeRow(stats::member(map, "achievement"), stats::kAchievementMembers, stats::kAchievementColumns));
}

// Can be called on every frame: it returns kNoSprite until the URL appears among the finished
// sprites.
engine::gfx::SpriteId oQuorvexController::getAchievementSprite(const std::string& url) {
  if (auto cached = qvAchievementSprites.find(url); cached != qvAchievementSprites.end()) return cached->second;
  // The pending entry keeps repeated calls from starting a second load of the same URL.
  if (!qvPendingAchievementSprites.contains(url)) {
    stats::logLine("Loading achievement sprite for url '" + url + "'!");
    qvPendingAchievementSprites[url] = engine::game().images().load(url);
  }
  return engine::gfx::kNoSprite;
}
