// How answers fill the result tables, and every way an answer can fail.
#include "StatsFixture.h"
#include "stats/Facade.h"

using namespace stats_test;
using engine::Json;

using ResponsesTest = StatsFixture;

namespace {
// A ready controller with a known player id.
oQuorvexController& withPlayer(oQuorvexController& c) {
  // Works on the controller that ready() returns, which already holds a token, so a request made
  // right after this is sent at once instead of being dropped for lack of one.
  c.qv_setPlayerID("p42");
  stats::setPlayerNickname(c.playerNickname);
  return c;
}
}  // namespace

// The answer carries two statistics but the table gets one row, taken from the first entry even
// though its key is "clicked" and the second has the better rank. The value "+7" stays a string;
// nothing turns it into a number.
TEST_F(ResponsesTest, RankFillsOneRowFromTheFirstStatisticWhateverItsKey) {
  server.answer("GET", "/v1/statistics/p42",
                {200, R"({"name":"Ann","statistics":[{"key":"clicked","value":"+7","sorting":"asc","rank":2,
                          "updated_at":"t1"},{"key":"lvl1","value":900,"rank":1}]})"});
  auto& c = withPlayer(ready());
  EXPECT_EQ(stats::getRank(), 1);
  // The table holds the number 0, not an empty array, from the call until the answer is delivered.
  // Code that reads it in between must cope with a plain number.
  EXPECT_EQ(c.qvRank, 0);
  deliver();
  // Column order is name, value, sorting, rank, updated_at, user_profile, user_icon, key. A field
  // absent from the answer becomes null, so the later columns never shift.
  EXPECT_EQ(c.qvRank, Json::parse(R"([["Ann","+7","asc",2,"t1",null,null,"clicked"]])"));
}

// One answer feeds three tables. user_rank is a single object and becomes a one-row table, while
// better_ranks and worse_ranks each wrap their rows in a "data" list. All three use the same eight
// columns.
TEST_F(ResponsesTest, RankSectionFillsOwnRowAndBothNeighbourTables) {
  server.answer("GET", "/v1/statistics/p42/section/lvl1",
                {200, R"({"user_rank":{"name":"Ann","rank":5,"value":40,"user_profile":"pa","user_icon":"ia"},
                          "better_ranks":{"data":[{"name":"Bo","rank":3,"value":60},{"name":"Cy","rank":4,"value":50}]},
                          "worse_ranks":{"data":[{"name":"Di","rank":6,"value":30,"user_icon":"id"}]}})"});
  auto& c = withPlayer(ready());
  EXPECT_EQ(stats::getRankSection(), 1);
  deliver();
  EXPECT_EQ(c.qvRank, Json::parse(R"([["Ann",40,null,5,null,"pa","ia",null]])"));
  // Rows keep the order of the answer, so the neighbour ranked 3 comes before the one ranked 4.
  // Each neighbour table has its own size field, here 2 and 1.
  EXPECT_EQ(c.qvBetterRanks,
            Json::parse(R"([["Bo",60,null,3,null,null,null,null],["Cy",50,null,4,null,null,null,null]])"));
  EXPECT_EQ(c.qvBetterRanksSize, 2);
  EXPECT_EQ(c.qvWorseRanks, Json::parse(R"([["Di",30,null,6,null,null,"id",null]])"));
  EXPECT_EQ(c.qvWorseRanksSize, 1);
}

// The second half runs on the same controller, so it also shows that two rows from an earlier
// answer do not linger once a new list is asked for.
TEST_F(ResponsesTest, LeaderboardFillsRowsInOrderAndAnEmptyListLeavesTheTableAtZero) {
  server.answer("POST", "/v1/gtdleaderboard/lvl2",
                {200, R"({"data":[{"name":"Bo","rank":1,"value":600,"user_profile":"pb"},{"name":"Ann","rank":2,"value":500}]})"});
  server.answer("POST", "/v1/gtdleaderboard/lvl3", {200, R"({"data":[]})"});
  auto& c = ready();
  // The board's name goes into the request path, which is why changing this field alone moves the
  // next request from the lvl2 answer to the lvl3 one.
  c.highscoreGTD = "lvl2";
  stats::getHighscoreList(10);
  deliver();
  EXPECT_EQ(c.qvHighscores,
            Json::parse(R"([["Bo",600,null,1,null,"pb",null,null],["Ann",500,null,2,null,null,null,null]])"));
  EXPECT_EQ(c.qvHighscoresSize, 2);

  c.highscoreGTD = "lvl3";
  stats::getHighscoreList(10);
  // Checked before deliver(): the call itself resets table and size, without waiting for the
  // answer. The empty list then adds nothing, so the table stays the number 0 and does not become
  // an empty array.
  EXPECT_EQ(c.qvHighscores, 0);
  EXPECT_EQ(c.qvHighscoresSize, 0);
  deliver();
  EXPECT_EQ(c.qvHighscores, 0);
  EXPECT_EQ(c.qvHighscoresSize, 0);
}

TEST_F(ResponsesTest, HighscoreListIsClampedToOneToAHundred) {
  auto& c = ready();
  // Pairs of the limit asked for and the limit sent. 0 and -5 are raised to 1, 250 is lowered to
  // 100, and the bounds 1 and 100 pass unchanged along with 10.
  const std::pair<double, int> cases[] = {{0, 1}, {-5, 1}, {250, 100}, {10, 10}, {100, 100}, {1, 1}};
  for (const auto& [asked, sent] : cases) {
    SCOPED_TRACE(asked);
    ASSERT_EQ(stats::getHighscoreList(asked), 1);
    // Each pass has to finish its request before the next begins, because a call made while one is
    // pending returns 0 and would trip the assertion above.
    deliver();
    // The limit must be written as an integer even though the argument is a double: 250 gives
    // {"limit":100}, with no decimal part.
    EXPECT_EQ(server.requests().back().body, R"({"limit":)" + std::to_string(sent) + "}");
    EXPECT_EQ(c.scoresRequest, -1);
  }
}

// A call made while the slot is taken returns 0 and sends nothing, yet it still has the side
// effect of emptying the table. The answer already on its way then fills it as usual.
TEST_F(ResponsesTest, HighscoreListWhilePendingClearsTheTableAndWaitsForThePendingAnswer) {
  server.answer("POST", "/v1/gtdleaderboard/lvl1", {200, R"({"data":[{"name":"Bo","rank":1,"value":6}]})"});
  auto& c = ready();
  c.qvHighscores = Json::parse(R"([["old"]])");
  c.qvHighscoresSize = 1;
  ASSERT_EQ(stats::getHighscoreList(10), 1);
  // The first call has already cleared the table, so old content is put back by hand. The zeros
  // seen after the second call can then only come from that call.
  c.qvHighscores = Json::parse(R"([["old"]])");
  c.qvHighscoresSize = 1;
  EXPECT_EQ(stats::getHighscoreList(10), 0);
  EXPECT_EQ(c.qvHighscores, 0);
  EXPECT_EQ(c.qvHighscoresSize, 0);
  deliver();
  EXPECT_EQ(c.qvHighscoresSize, 1);
  // One request for two calls: the refused one is neither sent nor queued for later.
  EXPECT_EQ(server.requestsTo("/v1/gtdleaderboard/lvl1").size(), 1u);
}

// With no player id the calls return 0 before touching their tables, unlike a refused highscore
// call, which clears its table first. The "keep" rows would reveal a reset that happens too early.
TEST_F(ResponsesTest, FacadeWithoutPlayerIdSendsNothingAndLeavesTables) {
  auto& c = ready();
  c.qvRank = Json::parse(R"([["keep"]])");
  c.qvBetterRanks = Json::parse(R"([["keep"]])");
  c.qvPlayerAchievements = Json::parse(R"([["keep"]])");
  const std::size_t from = mark();
  EXPECT_EQ(stats::getRank(), 0);
  EXPECT_EQ(stats::getRankSection(), 0);
  EXPECT_EQ(stats::accomplishAchievement("x"), 0);
  EXPECT_EQ(stats::getPlayerAchievements(), 0);
  // Of the four refused calls only getPlayerAchievements() logs anything, so this exact list also
  // proves that the other three are silent.
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"getPlayerAchievements(): entered",
                                                        "getPlayerAchievements(): playerID is undefined! Returning false."}));
  EXPECT_EQ(c.qvRank, Json::parse(R"([["keep"]])"));
  EXPECT_EQ(c.qvBetterRanks, Json::parse(R"([["keep"]])"));
  EXPECT_EQ(c.qvPlayerAchievements, Json::parse(R"([["keep"]])"));

  // Linking behaves differently from the tables above: a null id is refused as well, but the old
  // URL is dropped first, so a stale link cannot be shown after a refused call.
  c.qvLinkAccountURL = "old";
  EXPECT_EQ(stats::linkAccount(nullptr), 0);
  EXPECT_TRUE(c.qvLinkAccountURL.is_null());
  EXPECT_TRUE(c.qvLinkAccountPIN.is_null());
}

TEST_F(ResponsesTest, LinkAnswerFillsUrlAndPin) {
  server.answer("POST", "/v1/statisticlinks/p42/request", {200, R"({"url":"https://link.example/abc","pin":"1234"})"});
  auto& c = withPlayer(ready());
  EXPECT_EQ(stats::linkAccount(c.playerID), 1);
  deliver();
  EXPECT_EQ(c.qvLinkAccountURL, "https://link.example/abc");
  EXPECT_EQ(c.qvLinkAccountPIN, "1234");
  // The player id travels in the path alone; the POST is sent with an empty body.
  EXPECT_EQ(server.requestsTo("/v1/statisticlinks/p42/request")[0].body, "");
}

// Three requests are in flight together, each with a slot and a table of its own, so none of them
// blocks or overwrites another.
TEST_F(ResponsesTest, AchievementAnswersFillTheirTables) {
  server.answer("GET", "/v1/achievements",
                {200, R"({"achievements":[{"key":"a","name":"A","description":"dA","image_active":"ua","image_inactive":"va"},
                                          {"key":"b","name":"B"}]})"});
  server.answer("GET", "/v1/statistics/p42/achievements",
                {200, R"({"achievements":[{"key":"a","name":"A","description":"dA","image_active":"ua",
                                           "image_inactive":"va","accomplished":true}]})"});
  // Accomplishing answers with one object under "achievement", not a list, and it still ends up as
  // a table with a single row.
  server.answer("GET", "/v1/statistics/p42/achievements/manualtest/accomplish",
                {200, R"({"achievement":{"key":"manualtest","name":"M","description":"dm","image_active":"um"}})"});
  auto& c = withPlayer(ready());
  stats::setCallbackScripts("demoErrorResponseCallback", "demoAchievementsAccomplishedCallback");
  EXPECT_EQ(stats::getAllAchievements(), 1);
  EXPECT_EQ(stats::getPlayerAchievements(), 1);
  EXPECT_EQ(stats::accomplishAchievement("manualtest"), 1);
  const std::size_t from = mark();
  deliver();
  // Column order is key, name, description, active image, inactive image, accomplished. The
  // general list says nothing about the player, so its last column is null, while the player's own
  // list carries true.
  EXPECT_EQ(c.qvAllAchievements, Json::parse(R"([["a","A","dA","ua","va",null],["b","B",null,null,null,null]])"));
  EXPECT_EQ(c.qvAllAchievementsSize, 2);
  EXPECT_EQ(c.qvPlayerAchievements, Json::parse(R"([["a","A","dA","ua","va",true]])"));
  EXPECT_EQ(c.qvPlayerAchievementsSize, 1);
  EXPECT_EQ(c.qvAccomplishedAchievement, Json::parse(R"([["manualtest","M","dm","um",null,null]])"));
  // rfind with position 0 matches only at the start of the line, so every line logged during
  // delivery has to come from the HTTP event. A line from the accomplished callback would begin
  // differently and fail here.
  for (const auto& line : linesSince(from)) EXPECT_EQ(line.rfind("http_event: ", 0), 0u) << line;  // no callback
}

TEST_F(ResponsesTest, EmptyAchievementListsLeaveTablesAtZero) {
  server.answer("GET", "/v1/achievements", {200, R"({"achievements":[]})"});
  // This reply lacks the "achievements" key altogether and must give the same result as the empty
  // list above: table and size at 0, with no failure.
  server.answer("GET", "/v1/statistics/p42/achievements", {200, R"({})"});
  auto& c = withPlayer(ready());
  stats::getAllAchievements();
  stats::getPlayerAchievements();
  deliver();
  EXPECT_EQ(c.qvAllAchievements, 0);
  EXPECT_EQ(c.qvAllAchievementsSize, 0);
  EXPECT_EQ(c.qvPlayerAchievements, 0);
  EXPECT_EQ(c.qvPlayerAchievementsSize, 0);
}

TEST_F(ResponsesTest, EveryFailedEvaluationFreesTheSlotAndLeavesTheTable) {
  struct Case {
    const char* name;
    Reply reply;
    std::vector<std::string> lines;  // after the completion line
    // Shows whether the body decoded as JSON, not whether the request succeeded: the coded error
    // gives 1, the empty and the HTML body give 0.
    int connected;
    // The raw body text held as a JSON string, not the parsed object. It stays null when the body
    // could not be decoded.
    Json lastError;
  };
  const std::string code = R"({"code":404,"message":"Not found","data":"lvl9"})";
  // All three replies have HTTP status 200, so the failure is found in the body alone. A "code"
  // field in valid JSON is enough to make the answer an error.
  const std::vector<Case> cases = {
      {"no body", {200, ""},
       {"qv_getResultStatus(): qvResult is undefined!", "demoErrorResponseCallback(): entered",
        "Quorvex server responded with error message qv_getResultStatus(): qvResult is undefined!'!"},
       0, nullptr},
      {"not JSON", {200, "<html>oops</html>", "text/html"},
       {"qv_getResultStatus: failed to decode JSON '<html>oops</html>'!", "demoErrorResponseCallback(): entered",
        "Quorvex server responded with error message qv_getResultStatus: failed to decode JSON '<html>oops</html>'!'!"},
       0, nullptr},
      {"code with HTTP 200", {200, code},
       {"demoErrorResponseCallback(): entered",
        "Quorvex server responded with error code 404, message 'Not found', data 'lvl9'!"},
       1, code},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    server.answer("POST", "/v1/gtdleaderboard/lvl1", k.reply);
    // Every case gets a new game and controller, so that an error, a connected flag or a table
    // left by one case cannot satisfy the checks of the next.
    game_.reset();
    start();
    auto& c = ready();
    // Without this reset the flag would still be 1 from the token answer, and the two undecodable
    // cases could not show that they leave it at 0.
    c.qvConnected = 0;  // the token answer set it
    stats::setCallbackScripts("demoErrorResponseCallback", "demoAchievementsAccomplishedCallback");
    ASSERT_EQ(stats::getHighscoreList(10), 1);
    const int handle = c.scoresRequest;
    const std::size_t from = mark();
    deliver();
    std::vector<std::string> expected{"http_event: ответ получен, ID запроса " + std::to_string(handle)};
    expected.insert(expected.end(), k.lines.begin(), k.lines.end());
    EXPECT_EQ(linesSince(from), expected);
    // The slot must be freed on failure too; otherwise each later highscore call would be refused
    // as still pending.
    EXPECT_EQ(c.scoresRequest, -1);
    EXPECT_EQ(c.qvHighscores, 0);
    EXPECT_EQ(c.qvConnected, k.connected);
    EXPECT_EQ(c.qvLastError, k.lastError);
    EXPECT_TRUE(c.qvResponseMap.is_null());
  }
}

TEST_F(ResponsesTest, RequestThatNeverAnswersEndsAsANegativeStatus) {
  server.answer("GET", "/v1/achievements", {200, R"({"achievements":[]})", "application/json", 1500});
  auto& c = ready();
  // Lowered only after ready(), so the token request still ran with the normal limit. The reply is
  // held back far longer than these 200 ms, so the request ends without one.
  c.requestTimeoutMs = 200;
  stats::setCallbackScripts("demoErrorResponseCallback", nullptr);
  ASSERT_EQ(stats::getAllAchievements(), 1);
  const std::size_t from = mark();
  deliver(3000);
  const auto lines = linesSince(from);
  // Completion, negative status, callback entry. The callback adds no second line, which is what
  // it does when it is given neither an error body nor a message.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "qv_getResultStatus(): httpstatus is negative (-28), this is an error!");
  EXPECT_EQ(lines[2], "demoErrorResponseCallback(): entered");
  EXPECT_EQ(c.allAchievementsRequest, -1);
  EXPECT_EQ(c.qvAllAchievements, 0);
}

TEST_F(ResponsesTest, CompletionOfSomeoneElsesRequestIsLoggedAsUnexpected) {
  auto& c = ready();
  // Sent directly through the game's HTTP client, so the handle is in none of the controller's
  // slots. The controller still sees the completion, and must log it without evaluating it or
  // touching a table.
  const int handle = game().http().request({"GET", server.url() + "/elsewhere", {}, {}});
  ASSERT_GE(handle, 0);
  const Json highscores = c.qvHighscores;
  const std::size_t from = mark();
  deliver();
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{
                "http_event: ответ получен, ID запроса " + std::to_string(handle),
                "oQuorvexController Async HTTP: unexpected response received, could be an image load request..."}));
  EXPECT_EQ(c.qvHighscores, highscores);
  EXPECT_TRUE(c.qvResponse.is_string());  // the token answer's, untouched
  // The token answer contained the token, but the response text kept on the controller must not.
  EXPECT_EQ(c.qvResponse.get<std::string>().find(kToken), std::string::npos);
}
