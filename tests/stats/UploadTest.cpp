// Statistics uploads through the facade: the first upload's id, updates, the one pending
// upload, and the achievements an upload reports.
#include "StatsFixture.h"
#include "stats/Facade.h"

using namespace stats_test;
using engine::Json;

namespace {
// The fields come back in the row the first test expects as name, value, sorting, rank, date, two
// nulls and key, so the order differs from this JSON.
const std::string kFirstAnswer =
    R"({"_id":"p42","name":"Ann","values":[{"key":"lvl1","value":150,"sorting":"desc","rank":3,"updated_at":"2024-05-01"}],"achievements":[]})";
}

using UploadTest = StatsFixture;

// The PUT answer is registered under p42, so the second upload reaches it only if the id from the
// POST answer was kept and put into the path.
TEST_F(UploadTest, FirstUploadStoresTheIdUnderTheNicknameAndTheNextUploadIsAnUpdate) {
  server.answer("POST", "/v1/statistics", {200, kFirstAnswer});
  server.answer("PUT", "/v1/statistics/p42",
                {200, R"({"name":"Ann","values":[{"key":"lvl1","value":200,"rank":1}],"achievements":[]})"});
  auto& c = ready();
  stats::setPlayerNickname("Ann");
  // The id must be unknown here; otherwise the later p42 check would not prove that it came from
  // the answer.
  ASSERT_TRUE(c.playerID.is_null());
  // A result of 1 means the upload was accepted, not answered: the id and the row are checked only
  // after deliver().
  EXPECT_EQ(stats::sendHighscore(150), 1);
  deliver();

  auto sent = server.requestsTo("/v1/statistics");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].body, R"({"name":"Ann","values":{"lvl1":150}})");
  EXPECT_EQ(c.playerID, "p42");
  EXPECT_EQ(c.qv_getSetting("Ann"), "p42");
  EXPECT_EQ(c.settingsChanged, 1);
  EXPECT_EQ(c.qvLastGTDRank, Json::parse(R"([["Ann",150,"desc",3,"2024-05-01",null,null,"lvl1"]])"));
  // With an empty achievement list the field compares equal to the number 0, not to an empty
  // array.
  EXPECT_EQ(c.qvLatestAchievements, 0);
  EXPECT_EQ(c.qvLatestAchievementsSize, 0);

  // This is accepted because deliver() has completed the first upload; while one is pending the
  // call returns 0.
  EXPECT_EQ(stats::sendHighscore(200), 1);
  deliver();
  sent = server.requestsTo("/v1/statistics/p42");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "PUT");
  EXPECT_EQ(sent[0].body, R"({"name":"Ann","values":{"lvl1":200}})");
  // The PUT answer has no sorting or date, so both become null: the row is replaced, and "desc"
  // from the first answer does not linger.
  EXPECT_EQ(c.qvLastGTDRank, Json::parse(R"([["Ann",200,null,1,null,null,null,"lvl1"]])"));
  EXPECT_EQ(c.playerID, "p42");
}

// The key is changed after ready(), so the score 77 must be filed under the value held at the time
// of the call.
TEST_F(UploadTest, UploadGoesToTheCurrentLeaderboardKey) {
  auto& c = ready();
  c.highscoreGTD = "lvl4";
  stats::sendHighscore(77);
  deliver();
  ASSERT_EQ(server.requestsTo("/v1/statistics").size(), 1u);
  EXPECT_EQ(server.requestsTo("/v1/statistics")[0].body, R"({"name":"Ann","values":{"lvl4":77}})");
}

// The second upload is dropped, not queued: after deliver() the server has seen one request, and
// the score 100 is not in it.
TEST_F(UploadTest, TwoUploadsInOneFrameSendOnlyTheFirst) {
  auto& c = ready();
  // The value is text, so it travels quoted with its sign, while a highscore is sent as a bare
  // number.
  EXPECT_EQ(stats::sendGTDValue("clicked", "+7"), 1);
  const std::size_t from = mark();
  EXPECT_EQ(stats::sendHighscore(100), 0);
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{"qv_share(): entered", "qv_share(): old request still pending! Exiting."}));
  deliver();
  const auto sent = server.requestsTo("/v1/statistics");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"name":"Ann","values":{"clicked":"+7"}})");
  // -1 marks that no upload is pending; a failed upload must end in the same state.
  EXPECT_EQ(c.shareFirstTimeRequest, -1);
}

TEST_F(UploadTest, NicknameSwitchPicksTheIdStoredForTheNewName) {
  auto& c = ready();
  c.qv_setSetting("Bob", "b7");
  stats::setPlayerNickname("Bob");
  EXPECT_EQ(c.playerNickname, "Bob");
  EXPECT_EQ(c.playerID, "b7");
  stats::setPlayerNickname("Cleo");
  // A name with no stored id must clear the previous one, or Cleo's upload would update Bob's
  // entry.
  EXPECT_TRUE(c.playerID.is_null());
  stats::setPlayerNickname("");  // the empty nickname is an ordinary key
  EXPECT_TRUE(c.playerID.is_null());
  // The id is saved under the nickname current at the time of the call, which is why the lookup
  // below uses that same key.
  c.qv_setPlayerID("e1");
  EXPECT_EQ(c.qv_getSetting(""), "e1");
}

TEST_F(UploadTest, AccomplishedAchievementsOfAnUploadReachTheCallback) {
  server.answer("POST", "/v1/statistics",
                {200, R"({"_id":"p1","name":"Ann","values":[],"achievements":[
                  {"key":"first","name":"First","description":"Play once","image_active":"a1","image_inactive":"i1"},
                  {"key":"ten","name":"Ten","description":"Ten clicks"}]})"});
  auto& c = ready();
  stats::setCallbackScripts("demoErrorResponseCallback", "demoAchievementsAccomplishedCallback");
  stats::sendGTDValue("clicked", "+10");
  // Marking after the send keeps its log lines out, leaving four: one completion line, one
  // callback line and one for each of the two achievements.
  const std::size_t from = mark();
  deliver();
  EXPECT_EQ(c.qvLatestAchievementsSize, 2);
  EXPECT_EQ(c.qvLatestAchievements, Json::parse(R"([["first","First","Play once","a1","i1",null],
                                                    ["ten","Ten","Ten clicks",null,null,null]])"));
  // A first upload of an empty "values" list still gives a row, with none where nothing came.
  EXPECT_EQ(c.qvLastGTDRank, Json::parse(R"([["Ann",null,null,null,null,null,null,null]])"));
  const auto lines = linesSince(from);
  ASSERT_EQ(lines.size(), 4u);
  // rfind with position 0 tests for a prefix, so the request id that follows is left unchecked.
  EXPECT_EQ(lines[0].rfind("http_event: ответ получен, ID запроса ", 0), 0u);
  EXPECT_EQ(lines[1], "demoAchievementsAccomplishedCallback() is called!");
  EXPECT_EQ(lines[2], "You just accomplished achievement 'first' with name 'First' and description 'Play once'! Congrats!");
  EXPECT_EQ(lines[3], "You just accomplished achievement 'ten' with name 'Ten' and description 'Ten clicks'! Congrats!");
}

// Here the answer lacks the achievements field altogether, which must end in the same zeros as an
// empty list.
TEST_F(UploadTest, UploadWithoutAchievementsCallsNoCallback) {
  server.answer("POST", "/v1/statistics", {200, R"({"_id":"p1","name":"Ann","values":[]})"});
  auto& c = ready();
  stats::setCallbackScripts("demoErrorResponseCallback", "demoAchievementsAccomplishedCallback");
  stats::sendHighscore(5);
  const std::size_t from = mark();
  deliver();
  EXPECT_EQ(linesSince(from).size(), 1u);  // only the completion line
  EXPECT_EQ(c.qvLatestAchievementsSize, 0);
  EXPECT_EQ(c.qvLatestAchievements, 0);
}

// A 500 answer must leave no id in memory or settings, so that the player is not taken for a
// registered one, and must still release the pending request.
TEST_F(UploadTest, FailedFirstUploadKeepsThePlayerIdUnknown) {
  server.answer("POST", "/v1/statistics", {500, R"({"code":500,"message":"down","data":null})"});
  auto& c = ready();
  stats::sendHighscore(5);
  deliver();
  EXPECT_TRUE(c.playerID.is_null());
  EXPECT_EQ(c.qv_hasSetting("Ann"), 0);
  EXPECT_EQ(c.qvLastGTDRank, 0);
  EXPECT_EQ(c.shareFirstTimeRequest, -1);
}
