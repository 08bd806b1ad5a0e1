// The click game of the demo screens: targets, the clock, the upload of the hits and the
// way on to the scores screen.
#include <cmath>

#include "StatsFixture.h"
#include "stats/Facade.h"
#include "stats/demo/oClickme.h"
#include "stats/demo/oGameController.h"

using engine::Json;

// The controller is created by hand in the first room, and time passes only through frames(), 60
// to the second. Spawn delays are random, so tests read the timer back or set it themselves.
class DemoClickGameTest : public StatsFixture {
 protected:
  void SetUp() override {
    StatsFixture::SetUp();
    write("rooms/order.json", R"(["rmA","roomScores"])");
    // The scores room is left empty, so arriving there creates nothing that would send requests of
    // its own.
    write("rooms/roomScores.json", R"({"name":"roomScores","instances":[]})");
  }
  oGameController& play() { return *game().create<oGameController>(0, 0); }
  /// The controller's instance timer (its `timer` field is the clock's seconds).
  static int timerOf(const engine::Object& o, int i) { return o.timer(i); }
  /// A target that stays until hit.
  oClickme& target() {
    auto* t = game().create<oClickme>(100, 100);
    // Timer 0 ends a target's life after a second; switching it off lets a test hold an exact
    // number of targets.
    t->setTimer(0, -1);
    return *t;
  }
};

TEST_F(DemoClickGameTest, StartsAThirtySecondGameWithTheFirstTargetWithinASecond) {
  start();
  // Stale values from a finished game are planted first, so the zeros below prove that creating
  // the controller resets them.
  game().global("CurrentScore") = 55;
  game().global("GameOver") = 1;
  auto& gc = play();
  EXPECT_EQ(game().global("CurrentScore"), 0);
  EXPECT_EQ(game().global("GameOver"), 0);
  EXPECT_EQ(gc.timer, 30);
  EXPECT_EQ(gc.maxClickMes, 10);
  EXPECT_EQ(timerOf(gc, oGameController::kClockTimer), 60);
  const int first = timerOf(gc, oGameController::kSpawnTimer);
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 60);
  // Stepping by the delay that was drawn lands on the very frame of the first spawn, whatever the
  // random value was.
  frames(first);
  EXPECT_EQ(game().count<oClickme>(), 1);
  const int next = timerOf(gc, oGameController::kSpawnTimer);
  EXPECT_GE(next, 1);
  EXPECT_LE(next, 61);
  const auto* t = game().first<oClickme>();
  // A value equal to its own floor has no fraction, so targets stand on whole pixels.
  EXPECT_EQ(t->x, std::floor(t->x));
  EXPECT_EQ(t->y, std::floor(t->y));
  EXPECT_EQ(timerOf(*t, 0), 60);
}

TEST_F(DemoClickGameTest, ATargetLivesOneSecond) {
  start();
  auto* t = game().create<oClickme>(10, 10);
  frames(59);
  EXPECT_TRUE(t->alive());
  frames(1);
  EXPECT_EQ(game().count<oClickme>(), 0);
}

TEST_F(DemoClickGameTest, SpawnTestsTheCountBeforeCreatingSoElevenCanStand) {
  start();
  auto& gc = play();
  // The spawn timer is stopped while the ten targets are placed, then set to 1 so that it fires on
  // the next frame.
  gc.setTimer(oGameController::kSpawnTimer, -1);
  for (int i = 0; i < 10; ++i) target();
  gc.setTimer(oGameController::kSpawnTimer, 1);
  frames(1);
  EXPECT_EQ(game().count<oClickme>(), 11);
  // The target spawned just now still has its one-second life, so it is disarmed too and the count
  // stays at 11.
  game().each<oClickme>([](oClickme& t) { t.setTimer(0, -1); });
  gc.setTimer(oGameController::kSpawnTimer, 1);
  frames(1);
  EXPECT_EQ(game().count<oClickme>(), 11);
  EXPECT_GE(timerOf(gc, oGameController::kSpawnTimer), 1);  // it keeps trying
}

TEST_F(DemoClickGameTest, SevenHitsScoreSeventyAndUploadPlusSevenThenTheScoresScreen) {
  server.answer("PUT", "/v1/statistics/p1", {200, R"({"name":"Ann","values":[],"achievements":[]})"});
  auto& c = ready();
  c.qv_setPlayerID("p1");
  stats::setPlayerNickname("Ann");
  auto& gc = play();
  // Each hit is worth 10 points, so seven make 70. The upload turns that back into hits, 70 / 10 =
  // 7, and sends it as an increment.
  for (int i = 0; i < 7; ++i) target().onTap();
  EXPECT_EQ(game().global("CurrentScore"), 70);
  EXPECT_EQ(game().count<oClickme>(), 0);

  // After 29 seconds the clock shows 1 and nothing may have been sent; the 30th second ends the
  // game and uploads.
  frames(29 * 60);
  EXPECT_EQ(gc.timer, 1);
  EXPECT_EQ(game().global("GameOver"), 0);
  EXPECT_TRUE(server.requestsTo("/v1/statistics/p1").empty());
  frames(60);
  EXPECT_EQ(gc.timer, 0);
  EXPECT_EQ(game().global("GameOver"), 1);
  EXPECT_EQ(game().global("LastScore"), 70);
  EXPECT_EQ(timerOf(gc, oGameController::kClockTimer), -1);  // the clock stops
  game().http().waitIdle(5000);
  const auto sent = server.requestsTo("/v1/statistics/p1");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"name":"Ann","values":{"clicked":"+7"}})");

  // Once over, hits count no more and no targets come.
  const int left = game().count<oClickme>();
  if (left > 0) game().first<oClickme>()->onTap();
  EXPECT_EQ(game().global("CurrentScore"), 70);
  // The change of room comes 180 frames after the end. The frame before it is checked as well, so
  // an early change would show.
  frames(179);
  EXPECT_EQ(game().room().name, "rmA");
  EXPECT_LE(game().count<oClickme>(), left);
  frames(1);
  EXPECT_EQ(game().room().name, "roomScores");
}
