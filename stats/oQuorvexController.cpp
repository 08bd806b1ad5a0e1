/*
 * Runs the stats client: it obtains and renews the access token, hands each HTTP answer to the
 * right parser, collects loaded badge images and saves settings. One timer drives the token:
 * onCreate starts it, onTimer sends the request, and parseToken sets it again for the token's
 * lifetime. Each request kind has a slot holding the handle of its pending request, or -1 when
 * free. During onHttp, current_ points at the event, and qv_getResultStatus must decode it into
 * qvResponseMap before a parser runs.
 */
#include "stats/oQuorvexController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Game.h"
#include "engine/net/Http.h"
#include "engine/net/ImageLoader.h"
#include "engine/net/Json.h"
#include "engine/script/Operations.h"
#include "stats/Rows.h"
#include "stats/Singleton.h"
#include "stats/Text.h"

using engine::Json;

namespace {

constexpr int kTokenTimer = 0;
// Converts a token lifetime in seconds into timer frames.
constexpr int kFrameRate = 60;
// A token answer without a usable lifetime is renewed after an hour, so the client never
// keeps a token for good.
constexpr double kFallbackTokenSeconds = 3600;
constexpr const char* kHidden = "(hidden)";

// A missing and an empty setting both become NotSet, the marker that configured() tests for.
std::string configValue(const char* name) {
  std::string value = engine::game().setting(name, "");
  return value.empty() ? "NotSet" : value;
}

// Gives an empty name when the global is missing or null.
std::string ourName() {
  const Json& globals = engine::game().globals();
  auto it = globals.find("OurName");
  if (it == globals.end() || it->is_null()) return "";
  return stats::asText(*it);
}

// Secrets print only as whether they are set; a script may still set them.
template <class T>
engine::Field hiddenField(const std::string& name, T oQuorvexController::*member, const char* unset) {
  return engine::Field{name,
                       [member, unset](const engine::Object& o) -> Json {
                         const T& v = static_cast<const oQuorvexController&>(o).*member;
                         // Chosen at compile time because the token passes nullptr as its unset
                         // text, which must never be compared with a string. A gameSecret still at
                         // NotSet prints as NotSet, and other values print as the hidden marker.
                         if constexpr (std::is_same_v<T, Json>)
                           return v.is_null() ? Json() : Json(kHidden);
                         else
                           return v == unset ? Json(unset) : Json(kHidden);
                       },
                       [member](engine::Object& o, const Json& j) {
                         return engine::fieldio::fromJson(j, static_cast<oQuorvexController&>(o).*member);
                       }};
}

}  // namespace

FB_REGISTER(oQuorvexController)

void oQuorvexController::describe(engine::FieldTable& t) {
  using C = oQuorvexController;
  t.add("gameID", &C::gameID)
      .add(hiddenField("gameSecret", &C::gameSecret, "NotSet"))
      .add("highscoreGTD", &C::highscoreGTD)
      .add("settingsFile", &C::settingsFile)
      .add("settings", &C::settings)
      .add("settingsChanged", &C::settingsChanged)
      .add("playerNickname", &C::playerNickname)
      .add("playerID", &C::playerID)
      .add(hiddenField("qvAccessToken", &C::qvAccessToken, nullptr))
      .add("qvAccessTokenType", &C::qvAccessTokenType)
      .add("qvAccessValidUntil", &C::qvAccessValidUntil)
      .add("accessRequest", &C::accessRequest)
      .add("shareFirstTimeRequest", &C::shareFirstTimeRequest)
      .add("shareRequest", &C::shareRequest)
      .add("rankRequest", &C::rankRequest)
      .add("rankSectionRequest", &C::rankSectionRequest)
      .add("scoresRequest", &C::scoresRequest)
      .add("linkRequest", &C::linkRequest)
      .add("allAchievementsRequest", &C::allAchievementsRequest)
      .add("playerAchievementsRequest", &C::playerAchievementsRequest)
      .add("accomplishAchievementRequest", &C::accomplishAchievementRequest)
      .add("qvConnected", &C::qvConnected)
      .add("qvResponse", &C::qvResponse)
      .add("qvResponseMap", &C::qvResponseMap)
      .add("qvLastError", &C::qvLastError)
      .add("qvLastGTDRank", &C::qvLastGTDRank)
      .add("qvRank", &C::qvRank)
      .add("qvAccomplishedAchievement", &C::qvAccomplishedAchievement)
      .add("qvBetterRanks", &C::qvBetterRanks)
      .add("qvWorseRanks", &C::qvWorseRanks)
      .add("qvHighscores", &C::qvHighscores)
      .add("qvAllAchievements", &C::qvAllAchievements)
      .add("qvPlayerAchievements", &C::qvPlayerAchievements)
      .add("qvLatestAchievements", &C::qvLatestAchievements)
      .add("qvBetterRanksSize", &C::qvBetterRanksSize)
      .add("qvWorseRanksSize", &C::qvWorseRanksSize)
      .add("qvHighscoresSize", &C::qvHighscoresSize)
      .add("qvAllAchievementsSize", &C::qvAllAchievementsSize)
      .add("qvPlayerAchievementsSize", &C::qvPlayerAchievementsSize)
      .add("qvLatestAchievementsSize", &C::qvLatestAchievementsSize)
      .add("qvLinkAccountURL", &C::qvLinkAccountURL)
      .add("qvLinkAccountPIN", &C::qvLinkAccountPIN)
      .add(engine::Field{"qvAchievementSprites",
                         [](const engine::Object& o) {
                           // Builds an object keyed by image URL. The setter below leaves the map
                           // unchanged and returns false.
                           Json map = Json::object();
                           for (const auto& [url, id] : static_cast<const C&>(o).qvAchievementSprites)
                             map[url] = engine::spriteToJson(id);
                           return map;
                         },
                         [](engine::Object&, const Json&) { return false; }})
      .add(engine::Field{"qvPendingAchievementSprites",
                         [](const engine::Object& o) {
                           // The values are load handles, the same ones onImageLoaded compares
                           // with the finished load.
                           Json map = Json::object();
                           for (const auto& [url, handle] : static_cast<const C&>(o).qvPendingAchievementSprites)
                             map[url] = handle;
                           return map;
                         },
                         [](engine::Object&, const Json&) { return false; }})
      .add("qvErrorCallback", &C::qvErrorCallback)
      .add("qvAccomplishedCallback", &C::qvAccomplishedCallback);
}

// --- events ---

void oQuorvexController::onCreate() {
  // On a result of 1 this instance stops here, so it neither loads settings nor starts the token
  // timer.
  if (stats::singleton(*this) == 1) return;
  gameID = configValue("client-id");
  gameSecret = configValue("client-secret");
  highscoreGTD = "lvl1";
  settingsFile = "quorvex.dat";
  settings = qv_loadSettings(settingsFile);
  // Settings just loaded match the file, so nothing is written until a change sets this flag to 1.
  settingsChanged = 0;
  playerNickname = ourName();
  stats::logLine(playerNickname);
  playerID = qv_getPlayerID();
  if (!playerID.is_null()) stats::logLine(stats::asText(playerID) + " :OK");
  // Without both credentials the timer stays unset and no token request goes out, but the settings
  // and the player's name and id are already loaded.
  if (!configured()) {
    stats::logLine("oQuorvexController Create event: Game ID and Game Secret not yet set!");
    return;
  }
  setTimer(kTokenTimer, 1);
}

void oQuorvexController::onStep() {
  // Saving clears the flag, so a long pause writes the file once per change and not on every step.
  if (engine::game().appPaused() && settingsChanged == 1) saveSettingsNow();
}

void oQuorvexController::onRoomEnd() { saveSettingsNow(); }

void oQuorvexController::onGameEnd() { saveSettingsNow(); }

void oQuorvexController::onTimer(int index) {
  if (index != kTokenTimer) return;
  // The old token is dropped before the new one is requested, so the token is null until
  // parseToken stores the answer.
  qvAccessToken = nullptr;
  qvAccessValidUntil = -1;
  // With a request still in flight the call returns that request's handle, so the slot keeps its
  // value.
  accessRequest = qv_getAccessToken(gameID, gameSecret);
}

void oQuorvexController::onHttp(const engine::net::HttpEvent& e) {
  // Ties a slot field to the parser for its answers. A new request kind needs a row in the table
  // below; without one its answers are logged as unexpected and its slot is never freed.
  struct SlotKind {
    int oQuorvexController::*slot;
    void (oQuorvexController::*parse)(const Json&);
  };
  // The order in which completions are matched.
  static const SlotKind kSlots[] = {
      {&oQuorvexController::accessRequest, &oQuorvexController::parseToken},
      {&oQuorvexController::shareFirstTimeRequest, &oQuorvexController::parseShareFirstTime},
      {&oQuorvexController::shareRequest, &oQuorvexController::parseShare},
      {&oQuorvexController::rankRequest, &oQuorvexController::parseRank},
      {&oQuorvexController::rankSectionRequest, &oQuorvexController::parseRankSection},
      {&oQuorvexController::scoresRequest, &oQuorvexController::parseScores},
      {&oQuorvexController::linkRequest, &oQuorvexController::parseLink},
      {&oQuorvexController::allAchievementsRequest, &oQuorvexController::parseAllAchievements},
      {&oQuorvexController::playerAchievementsRequest, &oQuorvexController::parsePlayerAchievements},
      {&oQuorvexController::accomplishAchievementRequest, &oQuorvexController::parseAccomplish},
  };
  // Set only for the length of this call, since the event belongs to the caller; qv_getResultID in
  // the next line already depends on it.
  current_ = &e;
  stats::logLine("http_event: ответ получен, ID запроса " + std::to_string(qv_getResultID()));
  const auto kind = std::find_if(std::begin(kSlots), std::end(kSlots), [&](const SlotKind& k) {
    // Free slots hold -1, so without the test for a negative handle an event with handle -1 would
    // match the first free slot.
    return e.handle >= 0 && this->*k.slot == e.handle;
  });
  if (kind == std::end(kSlots)) {
    stats::logLine("oQuorvexController Async HTTP: unexpected response received, could be an image load request...");
  } else {
    // Reset before the answer is judged: a transport failure, an empty body or undecodable text
    // then leaves it at 0, while decoded JSON sets it back to 1.
    if (kind->slot == &oQuorvexController::accessRequest) qvConnected = 0;
    // For a result other than 1 the parser is skipped, the error callback having already run
    // inside the call. The slot is freed either way, so a failed request does not block the next
    // one of its kind.
    if (qv_getResultStatus() == 1) (this->*kind->parse)(qvResponseMap);
    // Freed only now: a callback run above that asks for the same kind again is refused
    // as pending instead of having its handle overwritten.
    this->*kind->slot = -1;
  }
  // The decoded map lasts for one completion, so a parser has to copy whatever should outlive it.
  qvResponseMap = nullptr;
  current_ = nullptr;
}

void oQuorvexController::onImageLoaded(const engine::net::ImageEvent& e) {
  stats::logLine("Async event Image Loaded received");
  const std::string& url = e.url;
  if (e.status < 0) {
    stats::logLine("Error loading sprite for url '" + url + "'!");
    return;
  }
  auto pending = qvPendingAchievementSprites.find(url);
  if (pending == qvPendingAchievementSprites.end()) {
    stats::logLine("received a response for sprite url '" + url + "' which was never requested!");
    return;
  }
  // Only the load recorded for this URL may fill the cache; an answer with another handle leaves
  // both maps as they are.
  if (pending->second != e.handle) {
    stats::logLine("Pending and received sprite ids for url '" + url + "' don't match!");
    return;
  }
  // Moves the URL from the pending map to the loaded one, so a second answer for it would be
  // rejected above as never requested.
  qvAchievementSprites[url] = e.sprite;
  qvPendingAchievementSprites.erase(pending);
}

// --- plumbing ---

bool oQuorvexController::configured() const { return gameID != "NotSet" && gameSecret != "NotSet"; }

void oQuorvexController::requestTokenSoon() {
  // An unconfigured client would only send its placeholder credentials.
  if (configured()) setTimer(kTokenTimer, 1);
}

void oQuorvexController::saveSettingsNow() { qv_saveSettings(settingsFile, settings); }

std::string oQuorvexController::qv_getBaseURL() const {
  // Callers append paths without a leading slash, so one is added here when the setting lacks it.
  // An empty setting stays empty.
  std::string url = engine::game().setting("stats-url", "");
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

int oQuorvexController::httpRequest(const std::string& url, const std::string& method, const Headers& headers,
                                    const std::string& body) {
  engine::net::HttpRequest req;
  req.method = method;
  req.url = url;
  req.headers = headers;
  req.body = body;
  req.totalTimeoutMs = requestTimeoutMs;
  // Keeps the connect limit within the total: with a total of 30000 ms a longer connect limit is
  // cut to 30000, and a shorter one stays.
  req.connectTimeoutMs = std::min(req.connectTimeoutMs, requestTimeoutMs);
  return engine::game().http().request(req);
}

int oQuorvexController::qv_getAccessToken(const std::string& clientId, const std::string& clientSecret) {
  // Returns the pending handle rather than -1 because onTimer writes the result straight into
  // accessRequest; -1 would free the slot while its answer is still on the way.
  if (accessRequest != -1) {
    stats::logLine("qv_getAccessToken(): old request still pending! Exiting.");
    return accessRequest;
  }
  const std::string url = qv_getBaseURL() + "oauth/access_token";
  // Carries the secret: never logged.
  const std::string body = "grant_type=client_credentials&scope=endpoint_client&client_id=" +
                           stats::percentEncode(clientId) + "&client_secret=" + stats::percentEncode(clientSecret);
  // The id and secret were percent-encoded above, so an ampersand or equals sign inside them
  // cannot split the form fields.
  const int handle = engine::game().http().postString(url, body);
  stats::logLine("http_event: подключение к " + url);
  return handle;
}

int oQuorvexController::qv_getResultID() const { return current_ ? current_->handle : -1; }

// Checks the current completion in a fixed order: transport status, empty body, JSON decoding,
// then an error reported by the service. Each failure runs the error callback, so call this once
// per completion. The callback's first argument carries the service's error answer, the second the
// body or message of the other failures; the unused one is null. Outside an HTTP event the result
// is 0 and no callback runs.
int oQuorvexController::qv_getResultStatus() {
  if (!current_) return 0;
  const engine::net::HttpEvent& e = *current_;
  // Holds the raw text as a JSON string, not parsed; an empty body becomes null, which is tested
  // below.
  const Json body = e.body.empty() ? Json() : Json(e.body);
  // Only negative values count as transport failures. An HTTP status such as 404 passes on and is
  // judged by its body.
  if (e.status < 0) {
    stats::logLine("qv_getResultStatus(): httpstatus is negative (" + std::to_string(e.status) + "), this is an error!");
    runCallback(qvErrorCallback, {nullptr, body});
    return e.status;
  }
  if (body.is_null()) {
    const std::string message = "qv_getResultStatus(): qvResult is undefined!";
    stats::logLine(message);
    runCallback(qvErrorCallback, {nullptr, message});
    return 0;
  }
  // Stored before decoding, so the raw text remains available when decoding fails.
  qvResponse = body;
  auto decoded = engine::net::decodeJson(e.body);
  if (!decoded) {
    const std::string message = "qv_getResultStatus: failed to decode JSON '" + e.body + "'!";
    stats::logLine(message);
    runCallback(qvErrorCallback, {nullptr, message});
    return 0;
  }
  qvResponseMap = std::move(*decoded);
  qvConnected = 1;
  // The mere presence of a code member marks an error, even with the value 0. The text is kept in
  // qvLastError, while qvConnected stays 1 because the service did answer.
  if (qvResponseMap.is_object() && qvResponseMap.contains("code")) {
    qvLastError = body;
    runCallback(qvErrorCallback, {qvLastError, nullptr});
    return 0;
  }
  return 1;
}

void oQuorvexController::runCallback(const Json& callback, const std::vector<Json>& args) {
  // Does nothing when no callback is installed, and likewise when the name matches no operation.
  if (!callback.is_string()) return;
  if (const auto* op = engine::script::findOperation(callback.get<std::string>())) (*op)(*this, args);
}

// Stores the token and schedules its renewal. An expires_in of 7200 puts the end of validity
// 7200000 ms after the current clock and sets the timer to 432000 frames.
void oQuorvexController::parseToken(const Json& map) {
  qvConnected = 1;
  const Json& token = stats::member(map, "access_token");
  // A null token stays null instead of being turned into text, so null tests on the field keep
  // their meaning.
  qvAccessToken = token.is_null() ? Json() : Json(stats::asText(token));
  const Json& expires = stats::member(map, "expires_in");
  // A lifetime sent as text, such as "3600" in quotes, is not a number and takes the fallback.
  const bool timed = expires.is_number() && std::isfinite(expires.get<double>());
  // The upper limit keeps the frame count within an int: 10000000 seconds times 60 is 600000000. A
  // negative lifetime becomes 0.
  const double seconds = timed ? std::clamp(expires.get<double>(), 0.0, 1e7) : kFallbackTokenSeconds;
  // With the fallback lifetime the end of validity is not known, so the field keeps the -1 that
  // onTimer gave it, although renewal is still scheduled.
  if (timed) qvAccessValidUntil = engine::game().clockMs() + seconds * 1000;
  // At least one frame, so a lifetime of 0 asks for a new token on the next frame instead of
  // setting an empty timer.
  setTimer(kTokenTimer, std::max(1, static_cast<int>(std::lround(seconds * kFrameRate))));
  qvAccessTokenType = stats::member(map, "token_type");
  // The raw answer holds the token: keep it only with the token masked.
  if (!token.is_null()) {
    // Masks a copy because map is read-only here; the result replaces the raw text that
    // qv_getResultStatus stored in qvResponse.
    Json masked = map;
    masked["access_token"] = kHidden;
    qvResponse = stats::jsonText(masked);
  }
}
