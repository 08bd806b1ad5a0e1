// What each request kind puts on the wire and in the debug log, and the request contract.
#include <algorithm>
#include <functional>
#include <set>

#include "StatsFixture.h"
#include "engine/core/Fields.h"
#include "stats/Facade.h"

using namespace stats_test;
using engine::Json;

namespace {

// One row of the table that drives the tests below: how to issue a request, which controller field
// holds its handle while it is pending, and what must reach the wire and the log. A false
// contentLength means the header must be absent, not zero.
struct Kind {
  const char* name;
  std::function<int(oQuorvexController&)> issue;
  int oQuorvexController::*slot;
  std::string method, path, body;
  bool contentLength;
  std::vector<std::string> linesBeforeHeaders;  // after "{entry}", before the header line
};

// Built once and shared by the tests. Several rows use the same slot, such as the two uploads
// without an id, so a test must let each request finish before it issues the next row.
const std::vector<Kind>& kinds() {
  using C = oQuorvexController;
  static const std::vector<Kind> k = {
      {"first upload", [](C& c) { return c.qv_share(nullptr, "Ann", Json{{"lvl1", 150}}); }, &C::shareFirstTimeRequest,
       "POST", "/v1/statistics", R"({"name":"Ann","values":{"lvl1":150}})", true,
       {"qv_share(): entered", "qv_share: url = '{base}v1/statistics'",
        R"(qv_share: jsonStr = '{"name":"Ann","values":{"lvl1":150}}')"}},
      {"upload update", [](C& c) { return c.qv_share("p42", "Ann", Json{{"clicked", "+7"}}); }, &C::shareRequest, "PUT",
       "/v1/statistics/p42", R"({"name":"Ann","values":{"clicked":"+7"}})", true,
       {"qv_share(): entered", "qv_share: url = '{base}v1/statistics/p42'",
        R"(qv_share: jsonStr = '{"name":"Ann","values":{"clicked":"+7"}}')"}},
      {"upload of a Cyrillic name (length in bytes)", [](C& c) { return c.qv_share("p42", "Юля", nullptr); },
       &C::shareRequest, "PUT", "/v1/statistics/p42", R"({"name":"Юля"})", true,
       {"qv_share(): entered", "qv_share: url = '{base}v1/statistics/p42'", R"(qv_share: jsonStr = '{"name":"Юля"}')"}},
      {"anonymous first upload", [](C& c) { return c.qv_share(nullptr, nullptr, nullptr); }, &C::shareFirstTimeRequest,
       "POST", "/v1/statistics", R"({"name":"anonymous"})", true,
       {"qv_share(): entered", "qv_share: url = '{base}v1/statistics'", R"(qv_share: jsonStr = '{"name":"anonymous"}')"}},
      {"rank", [](C& c) { return c.qv_getRank("p42"); }, &C::rankRequest, "GET", "/v1/statistics/p42", "", false,
       {"qv_getRank: entered"}},
      {"leaderboard", [](C& c) { return c.qv_getGTDList("lvl3", 10); }, &C::scoresRequest, "POST",
       "/v1/gtdleaderboard/lvl3", R"({"limit":10})", true,
       {"qv_getGTDList: entered", R"(qv_getGTDList: jsonStr = '{"limit":10}')"}},
      {"link without address", [](C& c) { return c.qv_linkAccount("p42"); }, &C::linkRequest, "POST",
       "/v1/statisticlinks/p42/request", "", false, {"qv_linkAccount(): entered"}},
      {"link with address", [](C& c) { return c.qv_linkAccount("p42", "ann@example.org"); }, &C::linkRequest, "POST",
       "/v1/statisticlinks/p42/request", R"({"email":"ann@example.org"})", true,
       {"qv_linkAccount(): entered", R"(qv_linkAccount: jsonStr = '{"email":"ann@example.org"}')"}},
      {"rank section", [](C& c) { return c.qv_getRankSection("p42", "lvl2"); }, &C::rankSectionRequest, "GET",
       "/v1/statistics/p42/section/lvl2", "", false, {"qv_getRankSection: entered"}},
      {"all achievements", [](C& c) { return c.qv_getAllAchievements(); }, &C::allAchievementsRequest, "GET",
       "/v1/achievements", "", false, {"qv_getAllAchievements: entered"}},
      {"player achievements", [](C& c) { return c.qv_getPlayerAchievements("p42"); }, &C::playerAchievementsRequest,
       "GET", "/v1/statistics/p42/achievements", "", false, {"qv_getPlayerAchievements(): entered"}},
      {"accomplish", [](C& c) { return c.qv_accomplishAchievement("p42", "manualtest"); },
       &C::accomplishAchievementRequest, "GET", "/v1/statistics/p42/achievements/manualtest/accomplish", "", false,
       {"qv_accomplishAchievement(): entered"}},
  };
  return k;
}

// Fills in the server address, which is known only at run time because the port is ephemeral. Only
// the first "{base}" is replaced, 6 being its length; a line without one comes back unchanged.
std::string replaceBase(std::string line, const std::string& base) {
  if (auto at = line.find("{base}"); at != std::string::npos) line.replace(at, 6, base);
  return line;
}

}  // namespace

using RequestsTest = StatsFixture;

TEST_F(RequestsTest, EachKindSendsItsMethodPathHeadersAndBody) {
  auto& c = ready();
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    // Both baselines are taken per row, because the server's record and the log keep growing
    // across the loop.
    const std::size_t before = server.count();
    const std::size_t from = mark();
    ASSERT_EQ(k.issue(c), 1);
    // A slot holds -1 when free, so any other value here means the request is pending.
    EXPECT_NE(c.*k.slot, -1);

    std::vector<std::string> expected;
    for (const auto& line : k.linesBeforeHeaders) expected.push_back(replaceBase(line, base()));
    // size() counts bytes, not letters: {"name":"Юля"} has 14 characters but 17 bytes, since each
    // Cyrillic letter takes two in UTF-8, so the logged length must be 17.
    expected.push_back(k.contentLength
                           ? R"({"Content-Length":")" + std::to_string(k.body.size()) + R"(","Content-Type":"application/json"})"
                           : R"({"Content-Type":"application/json"})");
    // The whole list is compared, so an extra line fails too. The logged headers leave out
    // Authorization, although the check further down shows that it is sent.
    EXPECT_EQ(linesSince(from), expected);

    // Besides bringing the answer in, this frees the slot, without which a later row using the
    // same one would be refused as pending.
    deliver();
    EXPECT_EQ(c.*k.slot, -1);  // the canned 404 error answer frees it like any other
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), before + 1);
    const Recorded& r = sent.back();
    EXPECT_EQ(r.method, k.method);
    EXPECT_EQ(r.path, k.path);
    EXPECT_EQ(r.body, k.body);
    EXPECT_EQ(r.header("Authorization"), "Bearer " + kToken);
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // Checked through has(), because header() returns an empty string for a missing header and
    // could not prove absence.
    EXPECT_EQ(r.has("Content-Length"), k.contentLength);
    if (k.contentLength) {
      EXPECT_EQ(r.header("Content-Length"), std::to_string(k.body.size()));
    }
    // Works as an allow list: a header the client starts to send fails the test until it is added
    // here. Names are lowercased first, since HTTP header names ignore case.
    for (const auto& [name, value] : r.headers) {
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
      // cpp-httplib adds the peer's address and port to what it records.
      const bool known = lower == "host" || lower == "authorization" || lower == "content-type" ||
                         lower == "content-length" || lower == "remote_addr" || lower == "remote_port" ||
                         lower == "local_addr" || lower == "local_port";
      EXPECT_TRUE(known) << "unexpected header " << name << ": " << value;
    }
  }
}

TEST_F(RequestsTest, SecondRequestOfAKindInOneFrameIsRefusedAsPending) {
  auto& c = ready();
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    const std::size_t before = server.count();
    ASSERT_EQ(k.issue(c), 1);
    // Kept so that the refused second call can be shown to leave the first request's handle in
    // place.
    const int handle = c.*k.slot;
    const std::size_t from = mark();
    EXPECT_EQ(k.issue(c), 0);
    // Entry lines come in two forms, with and without "()". Cutting at the first "(" or ":" gives
    // the bare name for both: "qv_share(): entered" yields "qv_share" and "qv_getRank: entered"
    // yields "qv_getRank". The refusal line then adds "()" in either case.
    const std::string op = k.linesBeforeHeaders.front().substr(0, k.linesBeforeHeaders.front().find_first_of("(:"));
    EXPECT_EQ(linesSince(from),
              (std::vector<std::string>{k.linesBeforeHeaders.front(), op + "(): old request still pending! Exiting."}));
    EXPECT_EQ(c.*k.slot, handle);
    // Completes the first request, so that the count below shows just one arrived and the next row
    // starts with a free slot.
    deliver();
    EXPECT_EQ(server.count(), before + 1);
  }
}

// A first upload and an update use different slots, yet either one pending must block the other.
// Here the POST is pending in shareFirstTimeRequest when the update is tried.
TEST_F(RequestsTest, UploadsOfBothKindsExcludeEachOther) {
  auto& c = ready();
  ASSERT_EQ(c.qv_share(nullptr, "Ann", nullptr), 1);
  const std::size_t from = mark();
  EXPECT_EQ(c.qv_share("p42", "Ann", nullptr), 0);
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{"qv_share(): entered", "qv_share(): old request still pending! Exiting."}));
  // The update's own slot was free all along and stays so, which shows that the refusal came from
  // the other slot.
  EXPECT_EQ(c.shareRequest, -1);
}

TEST_F(RequestsTest, PendingIsCheckedBeforeTheTokenAndTheTokenBeforeThePlayerId) {
  auto& c = create();  // no token yet
  // Timer 0 is switched off so that a later change to it can only come from the calls under test.
  c.setTimer(0, -1);
  // Any value other than -1 makes the slot look taken; no request with this handle was issued.
  c.rankRequest = 77;
  std::size_t from = mark();
  EXPECT_EQ(c.qv_getRank("p42"), 0);
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{"qv_getRank: entered", "qv_getRank(): old request still pending! Exiting."}));
  EXPECT_EQ(c.timer(0), -1);  // refused before the token step

  c.rankRequest = -1;
  from = mark();
  EXPECT_EQ(c.qv_getRank(nullptr), 0);  // neither token nor id: only the token step acts
  EXPECT_EQ(linesSince(from), std::vector<std::string>{"qv_getRank: entered"});
  // The token step leaves no log line; its trace is timer 0 set to 1. The missing player id is not
  // reported because the call stops before that check.
  EXPECT_EQ(c.timer(0), 1);
  // Lets any request in flight land first, as a count of zero read too early would prove nothing.
  game().http().waitIdle(100);
  EXPECT_EQ(server.count(), 0u);
}

TEST_F(RequestsTest, RequestsNeedingAPlayerIdRefuseWithoutOne) {
  auto& c = ready();
  // Precondition for every case below: a null argument falls back on the controller's own id, so a
  // known id would let these calls through.
  ASSERT_TRUE(c.playerID.is_null());
  // Pairs a call with its exact log lines. The account link differs from the other four: it
  // returns 0 after its entry line and logs no reason.
  struct Case {
    std::function<int()> issue;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {[&] { return c.qv_getRank(nullptr); }, {"qv_getRank: entered", "qv_getRank(): No playerid in settings found!"}},
      {[&] { return c.qv_getRankSection(nullptr, "lvl1"); },
       {"qv_getRankSection: entered", "qv_getRankSection(): No playerid in settings found!"}},
      {[&] { return c.qv_getPlayerAchievements(nullptr); },
       {"qv_getPlayerAchievements(): entered", "qv_getPlayerAchievements(): No playerid in settings found!"}},
      {[&] { return c.qv_accomplishAchievement(nullptr, "x"); },
       {"qv_accomplishAchievement(): entered", "qv_accomplishAchievement(): No playerid in settings found!"}},
      {[&] { return c.qv_linkAccount(nullptr); }, {"qv_linkAccount(): entered"}},
  };
  // Counted from here rather than from zero, so requests made while getting the controller ready
  // do not matter.
  const std::size_t before = server.count();
  for (const auto& k : cases) {
    const std::size_t from = mark();
    EXPECT_EQ(k.issue(), 0);
    EXPECT_EQ(linesSince(from), k.lines);
  }
  game().http().waitIdle(100);
  EXPECT_EQ(server.count(), before);
}

// With p9 stored, a null id makes the rank query go to p9's path and turns the upload from a POST
// into a PUT on that same path. The two use different slots, so both can be pending at once.
TEST_F(RequestsTest, KnownPlayerIdStandsInForAMissingOne) {
  auto& c = ready();
  c.qv_setPlayerID("p9");
  stats::setPlayerNickname("Ann");
  ASSERT_EQ(c.playerID, "p9");
  EXPECT_EQ(c.qv_getRank(nullptr), 1);
  EXPECT_EQ(c.qv_share(nullptr, "Ann", nullptr), 1);
  deliver();
  // A multiset ignores arrival order but still counts repeats, so a second GET or PUT would fail
  // the comparison.
  std::multiset<std::string> methods;
  for (const auto& r : server.requestsTo("/v1/statistics/p9")) methods.insert(r.method);
  EXPECT_EQ(methods, (std::multiset<std::string>{"GET", "PUT"}));  // they may arrive in either order
}

TEST_F(RequestsTest, NeitherTokenNorSecretReachesTheLogTheFieldsOrTheDataFiles) {
  // Set before the upload, because the id in this answer is what the controller takes as its
  // playerID.
  server.answer("POST", "/v1/statistics", {200, R"({"_id":"p42","name":"Ann","values":[],"achievements":[]})"});
  auto& c = ready();
  stats::sendHighscore(300);
  deliver();
  // Proves that the upload went out and its answer was processed, so the search below covers a
  // full exchange made with the token.
  ASSERT_EQ(c.playerID, "p42");
  game().gotoRoom("rmB");  // a save point: quorvex.dat is written
  frames(1);
  ASSERT_TRUE(std::filesystem::exists(dataPath("quorvex.dat")));

  // Log lines, data files and field values are joined into one text, so a single search for each
  // value covers all three places.
  std::string everything;
  for (const auto& line : logLines()) everything += line + "\n";
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "data")) everything += read(entry.path());
  // The table comes from the controller's own describe(), so a field added there is searched
  // without any change here.
  engine::FieldTable table;
  oQuorvexController::describe(table);
  for (const auto& field : table.fields()) everything += field.get(c).dump();
  EXPECT_EQ(everything.find(kToken), std::string::npos);
  EXPECT_EQ(everything.find(kSecret), std::string::npos);
  EXPECT_NE(everything.find("qv_share(): entered"), std::string::npos);  // the log was read
}
