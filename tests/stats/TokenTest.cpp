// The access token: creation, the form body, renewal after its lifetime, failures.
#include "StatsFixture.h"

using namespace stats_test;

using TokenTest = StatsFixture;

// Creation only arms timer 0 with one frame; the request goes out when the timer fires. Until then
// the slot holds -1, meaning no request is pending, and the server has seen nothing.
TEST_F(TokenTest, CreationLogsNameAndAsksForTokenOnNextFrame) {
  start();
  const std::size_t from = mark();
  auto& c = create("Ann");
  EXPECT_EQ(linesSince(from), std::vector<std::string>{"Ann"});
  EXPECT_EQ(c.timer(0), 1);
  EXPECT_EQ(c.accessRequest, -1);
  EXPECT_EQ(server.count(), 0u);
  frames(1);
  EXPECT_NE(c.accessRequest, -1);
  EXPECT_EQ(linesSince(from).back(), "http_event: подключение к " + base() + "oauth/access_token");
}

TEST_F(TokenTest, TokenRequestSendsTheExactFormBodyWithoutClientHeaders) {
  start();
  auto& c = create();
  frames(1);
  // The moment the answer is handled is not known exactly, so the clock is read before and after
  // delivery and the expiry must lie between the two readings plus 3,600,000 ms.
  const double clockAtRequest = game().clockMs();
  deliver();
  const double clockAfter = game().clockMs();

  const auto sent = server.requestsTo("/oauth/access_token");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].body,
            "grant_type=client_credentials&scope=endpoint_client&client_id=" + kClientId + "&client_secret=" + kSecret);
  EXPECT_FALSE(sent[0].has("Authorization"));

  EXPECT_EQ(c.qvAccessToken, kToken);
  EXPECT_EQ(c.qvAccessTokenType, "bearer");
  EXPECT_EQ(c.qvConnected, 1);
  EXPECT_EQ(c.accessRequest, -1);
  EXPECT_GE(c.qvAccessValidUntil, clockAtRequest + 3600 * 1000.0);
  EXPECT_LE(c.qvAccessValidUntil, clockAfter + 3600 * 1000.0);
  // The timer counts frames, 60 for each second of lifetime: 3600 seconds give 216,000.
  EXPECT_EQ(c.timer(0), 3600 * 60);
}

TEST_F(TokenTest, TokenIsRenewedWhenItsLifetimeEnds) {
  server.answer("POST", "/oauth/access_token", {200, R"({"access_token":"first","expires_in":2,"token_type":"bearer"})"});
  start();
  auto& c = create();
  frames(1);
  deliver();
  ASSERT_EQ(c.qvAccessToken, "first");
  EXPECT_EQ(c.timer(0), 120);
  // A lifetime of 2 seconds is 120 frames, so after 119 the token must still be in use. The short
  // wait that follows gives a request sent too early time to reach the server and be counted.
  frames(119);
  game().http().waitIdle(200);
  EXPECT_EQ(server.requestsTo("/oauth/access_token").size(), 1u);
  EXPECT_EQ(c.qvAccessToken, "first");

  // The new answer has to be in place before the frame that fires the timer, because that frame
  // already sends the renewal.
  server.answer("POST", "/oauth/access_token", {200, R"({"access_token":"second","expires_in":2,"token_type":"bearer"})"});
  frames(1);  // the timer fires: the token is dropped and asked for again
  // The old token is gone as soon as renewal starts, not when the new one arrives. Requests made
  // in between find no token.
  EXPECT_TRUE(c.qvAccessToken.is_null());
  EXPECT_EQ(c.qvAccessValidUntil, -1);
  EXPECT_NE(c.accessRequest, -1);
  deliver();
  EXPECT_EQ(server.requestsTo("/oauth/access_token").size(), 2u);
  EXPECT_EQ(c.qvAccessToken, "second");
}

TEST_F(TokenTest, UnconfiguredClientRequestsNothing) {
  // Each pair leaves just one of the two credentials unset, so either one alone must be enough to
  // stop the client.
  for (const auto& [id, secret] : {std::pair{std::string("NotSet"), kSecret}, std::pair{kClientId, std::string("NotSet")}}) {
    start(id, secret);
    const std::size_t from = mark();
    auto& c = create("Ann");
    EXPECT_EQ(linesSince(from),
              (std::vector<std::string>{"Ann", "oQuorvexController Create event: Game ID and Game Secret not yet set!"}));
    // The timer was never armed, so no later frame can start a request. Running three frames and
    // checking the server confirms it.
    EXPECT_EQ(c.timer(0), -1);
    frames(3);
    game().http().waitIdle(200);
    EXPECT_EQ(server.count(), 0u);
  }
}

TEST_F(TokenTest, FailedTokenResponseLeavesNoTokenAndSchedulesNothing) {
  server.answer("POST", "/oauth/access_token", {401, R"({"code":401,"message":"bad client","data":null})"});
  start();
  auto& c = create();
  frames(1);
  deliver();
  EXPECT_TRUE(c.qvAccessToken.is_null());
  EXPECT_EQ(c.accessRequest, -1);
  // There is no automatic retry after a failure. A new attempt begins only when some later call
  // finds the token missing.
  EXPECT_EQ(c.timer(0), -1);
  EXPECT_EQ(c.qvConnected, 1);  // it decoded as JSON
  EXPECT_EQ(c.qvLastError, R"({"code":401,"message":"bad client","data":null})");

  // The next request finds no token and asks for one on the next frame; the call is dropped.
  server.answer("POST", "/oauth/access_token", {200, kTokenBody});
  // The refused call returns 0 and arms the timer, but it is not remembered: once the token
  // arrives, still no achievements request is sent. The caller has to ask again.
  EXPECT_EQ(c.qv_getAllAchievements(), 0);
  EXPECT_EQ(c.timer(0), 1);
  frames(1);
  deliver();
  EXPECT_EQ(c.qvAccessToken, kToken);
  EXPECT_TRUE(server.requestsTo("/v1/achievements").empty());
}

// The token reply is held back so that a second token request can be provoked while the first is
// still open.
TEST_F(TokenTest, RequestWhileTokenIsPendingKeepsThePendingTokenRequest) {
  server.answer("POST", "/oauth/access_token", {200, kTokenBody, "application/json", 400});
  start();
  auto& c = create();
  frames(1);
  const int pending = c.accessRequest;
  ASSERT_NE(pending, -1);
  EXPECT_EQ(c.qv_getRank(nullptr), 0);
  // The refused call arms the timer without looking at the pending token request. That is noticed
  // only when the timer fires on the next frame, which then logs a line and keeps the old handle.
  EXPECT_EQ(c.timer(0), 1);
  const std::size_t from = mark();
  frames(1);
  EXPECT_EQ(linesSince(from), std::vector<std::string>{"qv_getAccessToken(): old request still pending! Exiting."});
  EXPECT_EQ(c.accessRequest, pending);
  deliver();
  EXPECT_EQ(c.qvAccessToken, kToken);
  EXPECT_EQ(server.requestsTo("/oauth/access_token").size(), 1u);
}

TEST_F(TokenTest, TokenWithoutLifetimeIsStillRenewedLater) {
  server.answer("POST", "/oauth/access_token", {200, R"({"access_token":"t","token_type":"bearer"})"});
  start();
  auto& c = create();
  frames(1);
  deliver();
  EXPECT_EQ(c.qvAccessToken, "t");
  // Without expires_in there is no expiry time to compute, so the field keeps -1. The timer must
  // be armed all the same, or the token would never be replaced; the test leaves the length open.
  EXPECT_EQ(c.qvAccessValidUntil, -1);
  EXPECT_GT(c.timer(0), 0);
}

TEST_F(TokenTest, SecondControllerDestroysItselfAndTheFirstKeepsItsState) {
  auto& first = ready();
  EXPECT_TRUE(first.persistent);
  // A different name is set before the second creation, so that a second controller overwriting
  // the first one's state would show up in the nickname.
  game().global("OurName") = "Bob";
  auto* second = game().create<oQuorvexController>(0, 0);
  // The pointer is still read after the object has destroyed itself, so a dead instance must stay
  // in memory at least until the creating call has returned and this check is done.
  EXPECT_FALSE(second->alive());
  EXPECT_EQ(game().count<oQuorvexController>(), 1);
  EXPECT_EQ(game().first<oQuorvexController>(), &first);
  EXPECT_EQ(first.qvAccessToken, kToken);
  EXPECT_EQ(first.playerNickname, "Ann");
}
