// The request contract shared by every request kind, and the statistics requests with
// the parsing of their answers.
#include "engine/core/Game.h"
#include "stats/Rows.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

using engine::Json;

namespace {

// Returns a reference into the list, valid only as long as the list is. The fallback is static so
// that it outlives the call.
const Json& firstElement(const Json& list) {
  static const Json none;
  return list.is_array() && !list.empty() ? list.front() : none;
}

// A statistic with its rank, as the upload and rank answers list it.
constexpr stats::Columns kStatisticColumns = {{7, "key"}, {1, "value"}, {2, "sorting"}, {3, "rank"}, {4, "updated_at"}};
// A leaderboard entry, as the rank-section and leaderboard answers list it.
constexpr stats::Columns kRankColumns = {{0, "name"}, {3, "rank"}, {1, "value"}, {5, "user_profile"}, {6, "user_icon"}};

// Column 0 from the answer's own "name", the rest from the first element of a list.
Json statisticRow(const Json& map, const char* list) {
  // kStatisticColumns leaves column 0 free for the name, which the answer gives once, outside the
  // list.
  Json row = stats::makeRow(firstElement(stats::member(map, list)), kStatisticColumns, stats::kStatColumns);
  row[0] = stats::member(map, "name");
  return row;
}

}  // namespace

// --- the request contract ---

bool oQuorvexController::refusedPendingOrNoToken(const char* operation, std::initializer_list<int> slots) {
  // A slot holds the handle of a running request, or -1 when idle. All the listed slots have to be
  // idle.
  for (int slot : slots)
    if (slot != -1) {
      stats::logLine(std::string(operation) + "(): old request still pending! Exiting.");
      return true;
    }
  if (qvAccessToken.is_null()) {
    // The refused operation is not queued: a token is requested, and the caller has to repeat the
    // operation once it is there.
    requestTokenSoon();
    return true;
  }
  return false;
}

// An id given by the caller takes precedence over the controller's own, and the result is null
// only if both are missing.
Json oQuorvexController::resolvePlayerId(const Json& given) const { return given.is_null() ? playerID : given; }

// Starts a request and records its handle in the slot, which marks that kind as pending. Callers
// go through refusedPendingOrNoToken first, so a token is present and no running handle is
// overwritten.
int oQuorvexController::issue(int& slot, const std::string& method, const std::string& url, const std::string& body,
                              bool withContentLength) {
  Headers headers{{"Authorization", "Bearer " + stats::asText(qvAccessToken)}, {"Content-Type", "application/json"}};
  // size() counts bytes, as Content-Length requires, so a name with multi-byte characters is
  // measured correctly.
  if (withContentLength) headers.emplace_back("Content-Length", std::to_string(body.size()));
  // The header log line leaves the bearer token out.
  Json logged = Json::object();
  for (const auto& [name, value] : headers)
    if (name != "Authorization") logged[name] = value;
  stats::logLine(stats::jsonText(logged));
  const int handle = httpRequest(url, method, headers, body);
  // A failed start leaves the slot idle, so the next call is not refused as pending.
  if (handle < 0) return 0;
  slot = handle;
  return 1;
}

// --- statistics requests ---

int oQuorvexController::qv_share(const Json& id, const Json& name, const Json& values) {
  stats::logLine("qv_share(): entered");
  // Both slots are checked because the first upload brings the player id. Another upload sent
  // before its answer would still lack the id and go out as a second first-time upload.
  if (refusedPendingOrNoToken("qv_share", {shareFirstTimeRequest, shareRequest})) return 0;
  const Json player = resolvePlayerId(id);
  // Without an id the upload is a POST to v1/statistics; with id 42 it is a PUT to
  // v1/statistics/42.
  const bool firstTime = player.is_null();
  const std::string url = qv_getBaseURL() + (firstTime ? "v1/statistics" : "v1/statistics/" + stats::pathSegment(player));
  stats::logLine("qv_share: url = '" + url + "'");
  Json body = Json::object();
  // Only a first upload replaces a missing name by "anonymous"; an update sends the null as it is.
  body["name"] = firstTime && name.is_null() ? Json("anonymous") : name;
  if (!values.is_null()) body["values"] = values;
  const std::string text = stats::jsonText(body);
  stats::logLine("qv_share: jsonStr = '" + text + "'");
  return firstTime ? issue(shareFirstTimeRequest, "POST", url, text, true) : issue(shareRequest, "PUT", url, text, true);
}

int oQuorvexController::qv_getRank(const Json& id) {
  stats::logLine("qv_getRank: entered");
  if (refusedPendingOrNoToken("qv_getRank", {rankRequest})) return 0;
  const Json player = resolvePlayerId(id);
  if (player.is_null()) {
    stats::logLine("qv_getRank(): No playerid in settings found!");
    return 0;
  }
  return issue(rankRequest, "GET", qv_getBaseURL() + "v1/statistics/" + stats::pathSegment(player), "", false);
}

int oQuorvexController::qv_getGTDList(const std::string& key, int entries) {
  stats::logLine("qv_getGTDList: entered");
  if (refusedPendingOrNoToken("qv_getGTDList", {scoresRequest})) return 0;
  // For 10 entries the body is {"limit":10}.
  const std::string text = stats::jsonText(Json{{"limit", entries}});
  stats::logLine("qv_getGTDList: jsonStr = '" + text + "'");
  return issue(scoresRequest, "POST", qv_getBaseURL() + "v1/gtdleaderboard/" + stats::percentEncode(key), text, true);
}

int oQuorvexController::qv_linkAccount(const Json& id, const Json& email) {
  stats::logLine("qv_linkAccount(): entered");
  if (refusedPendingOrNoToken("qv_linkAccount", {linkRequest})) return 0;
  const Json player = resolvePlayerId(id);
  if (player.is_null()) return 0;
  std::string text;
  if (!email.is_null()) {
    text = stats::jsonText(Json{{"email", email}});
    stats::logLine("qv_linkAccount: jsonStr = '" + text + "'");
  }
  // The length header is sent only together with an email, since the body is empty otherwise.
  return issue(linkRequest, "POST", qv_getBaseURL() + "v1/statisticlinks/" + stats::pathSegment(player) + "/request", text,
               !email.is_null());
}

int oQuorvexController::qv_getRankSection(const Json& id, const std::string& key) {
  stats::logLine("qv_getRankSection: entered");
  if (refusedPendingOrNoToken("qv_getRankSection", {rankSectionRequest})) return 0;
  const Json player = resolvePlayerId(id);
  if (player.is_null()) {
    stats::logLine("qv_getRankSection(): No playerid in settings found!");
    return 0;
  }
  return issue(rankSectionRequest, "GET",
               qv_getBaseURL() + "v1/statistics/" + stats::pathSegment(player) + "/section/" + stats::percentEncode(key), "",
               false);
}

// --- their answers ---

void oQuorvexController::parseShareFirstTime(const Json& map) {
  playerID = stats::member(map, "_id");
  // The id is stored only if the answer has one, so a stored id is not overwritten with null. It
  // is set before parseShare, so that an accomplished callback run from there already finds it.
  if (!playerID.is_null()) qv_setPlayerID(playerID);
  parseShare(map);
}

void oQuorvexController::parseShare(const Json& map) {
  // Only the first element of "values" is kept, even if several values were uploaded.
  qvLastGTDRank = stats::singleRow(statisticRow(map, "values"));
  qvLatestAchievementsSize = stats::fillTable(stats::member(map, "achievements"), stats::kAchievementMembers,
                                              stats::kAchievementColumns, qvLatestAchievements);
  // Runs last, when rank, rows and size are all up to date, and is skipped if the upload earned
  // nothing new.
  if (qvLatestAchievementsSize > 0)
    runCallback(qvAccomplishedCallback, {qvLatestAchievements, qvLatestAchievementsSize});
}

void oQuorvexController::parseRank(const Json& map) { qvRank = stats::singleRow(statisticRow(map, "statistics")); }

void oQuorvexController::parseRankSection(const Json& map) {
  // Both column layouts put the value in column 1 and the rank in column 3, so qvRank reads alike
  // whether parseRank or this method filled it.
  qvRank = stats::singleRow(stats::makeRow(stats::member(map, "user_rank"), kRankColumns, stats::kStatColumns));
  // The rows lie one level deeper than in the leaderboard answer, under "data" within each
  // section.
  qvBetterRanksSize = stats::fillTable(stats::member(stats::member(map, "better_ranks"), "data"), kRankColumns,
                                       stats::kStatColumns, qvBetterRanks);
  qvWorseRanksSize = stats::fillTable(stats::member(stats::member(map, "worse_ranks"), "data"), kRankColumns,
                                      stats::kStatColumns, qvWorseRanks);
}

void oQuorvexController::parseScores(const Json& map) {
  qvHighscoresSize = stats::fillTable(stats::member(map, "data"), kRankColumns, stats::kStatColumns, qvHighscores);
}

void oQuorvexController::parseLink(const Json& map) {
  // Replaces the null that linkAccount set, by which a caller can tell that the answer has come.
  qvLinkAccountURL = stats::member(map, "url");
  qvLinkAccountPIN = stats::member(map, "pin");
}
