#pragma once
// The statistics client: configuration, the player's nickname and service id, the access
// token, one request slot per request kind, the evaluation of every HTTP completion and
// the result tables that screens poll. One instance for the run, persistent by itself.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/gfx/Sprite.h"

namespace engine::net {
struct HttpEvent;
struct ImageEvent;
}  // namespace engine::net

class oQuorvexController : public engine::Object {
  FB_OBJECT(oQuorvexController, engine::Object)

 public:
  using Json = engine::Json;

  /// Fields as scripts print them; the secret and the token print only as hidden.
  static void describe(engine::FieldTable& t);

  // --- events ---
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onRoomEnd() override;
  void onGameEnd() override;
  void onHttp(const engine::net::HttpEvent& e) override;
  void onImageLoaded(const engine::net::ImageEvent& e) override;

  // --- setup and plumbing (oQuorvexController.cpp) ---
  /// Base URL of the service, always ending in "/".
  std::string qv_getBaseURL() const;
  /// Issues an asynchronous request with the headers in order; returns its handle.
  int httpRequest(const std::string& url, const std::string& method,
                  const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body);
  /// Asks for a client-credentials token; the pending handle when one is in flight.
  int qv_getAccessToken(const std::string& clientId, const std::string& clientSecret);
  /// Handle of the completion being handled; -1 outside the HTTP event.
  int qv_getResultID() const;
  /// 1 for a usable response, 0 for a failed one, or the negative transport status.
  int qv_getResultStatus();

  // --- settings store (Settings.cpp) ---
  /// The map read from a file in the data directory; an empty map when there is none.
  Json qv_loadSettings(const std::string& file) const;
  /// Writes the map when settingsChanged is 1, then clears the flag.
  void qv_saveSettings(const std::string& file, const Json& map);
  void qv_setSetting(const std::string& key, const Json& value);
  /// The stored value, `fallback` when the key is missing (none by default).
  Json qv_getSetting(const std::string& key, const Json& fallback = nullptr) const;
  int qv_hasSetting(const std::string& key) const;
  void qv_deleteSetting(const std::string& key);
  Json qv_getPlayerID() const;
  void qv_setPlayerID(const Json& id);

  // --- statistics requests (Requests.cpp); 1 when issued, 0 when refused ---
  int qv_share(const Json& id, const Json& name, const Json& values);
  int qv_getRank(const Json& id);
  int qv_getGTDList(const std::string& key, int entries);
  int qv_linkAccount(const Json& id, const Json& email = nullptr);
  int qv_getRankSection(const Json& id, const std::string& key);

  // --- achievements (Achievements.cpp) ---
  int qv_getAllAchievements();
  int qv_getPlayerAchievements(const Json& id);
  int qv_accomplishAchievement(const Json& id, const std::string& key);
  /// The cached badge for an image URL, else kNoSprite; starts its load on first use.
  engine::gfx::SpriteId getAchievementSprite(const std::string& url);

  /// Calls an installed callback (an operation name) with this controller as its caller.
  void runCallback(const Json& callback, const std::vector<Json>& args);

  // --- fields ---
  std::string gameID = "NotSet";
  std::string gameSecret = "NotSet";
  std::string highscoreGTD = "lvl1";
  std::string settingsFile = "quorvex.dat";
  Json settings = Json::object();
  int settingsChanged = 0;
  std::string playerNickname;
  Json playerID;
  Json qvAccessToken;
  Json qvAccessTokenType;
  double qvAccessValidUntil = -1;

  int accessRequest = -1;
  int shareFirstTimeRequest = -1;
  int shareRequest = -1;
  int rankRequest = -1;
  int rankSectionRequest = -1;
  int scoresRequest = -1;
  int linkRequest = -1;
  int allAchievementsRequest = -1;
  int playerAchievementsRequest = -1;
  int accomplishAchievementRequest = -1;

  int qvConnected = 0;
  Json qvResponse;
  Json qvResponseMap;
  Json qvLastError;

  Json qvLastGTDRank = 0;
  Json qvRank = 0;
  Json qvAccomplishedAchievement = 0;
  Json qvBetterRanks = 0;
  Json qvWorseRanks = 0;
  Json qvHighscores = 0;
  Json qvAllAchievements = 0;
  Json qvPlayerAchievements = 0;
  Json qvLatestAchievements = 0;
  int qvBetterRanksSize = 0;
  int qvWorseRanksSize = 0;
  int qvHighscoresSize = 0;
  int qvAllAchievementsSize = 0;
  int qvPlayerAchievementsSize = 0;
  int qvLatestAchievementsSize = 0;

  Json qvLinkAccountURL;
  Json qvLinkAccountPIN;

  std::map<std::string, engine::gfx::SpriteId> qvAchievementSprites;
  std::map<std::string, int> qvPendingAchievementSprites;

  Json qvErrorCallback;
  Json qvAccomplishedCallback;

  /// A request that never answers ends after this long as a transport failure, so its
  /// slot is freed (the token request uses the HTTP layer's own time-outs).
  long requestTimeoutMs = 30000;

 private:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Request contract (Requests.cpp): steps 2-3, step 4, steps 5-8.
  bool refusedPendingOrNoToken(const char* operation, std::initializer_list<int> slots);
  Json resolvePlayerId(const Json& given) const;
  int issue(int& slot, const std::string& method, const std::string& path, const std::string& body,
            bool withContentLength);

  // Response parsers, one per slot.
  void parseToken(const Json& map);
  void parseShareFirstTime(const Json& map);
  void parseShare(const Json& map);
  void parseRank(const Json& map);
  void parseRankSection(const Json& map);
  void parseScores(const Json& map);
  void parseLink(const Json& map);
  void parseAllAchievements(const Json& map);
  void parsePlayerAchievements(const Json& map);
  void parseAccomplish(const Json& map);

  /// Sets the token timer for the next frame, unless the client is not configured.
  void requestTokenSoon();
  bool configured() const;
  void saveSettingsNow();

  const engine::net::HttpEvent* current_ = nullptr;  // completion being handled
};
