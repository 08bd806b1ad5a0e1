// The level map's buttons: how the map is built and kept, what each state shows, selection,
// departure into the stage, buying a locked level, and the stage advance after a win.
#include "MapFixture.h"
#include "stats/oQuorvexController.h"

namespace {

class MapButtonTest : public MapFixture {};

TEST_F(MapButtonTest, TheMapIsBuiltOnceWithItsNumbersPlacesAndLocks) {
  startAtMap();
  engine::Game& g = *game_;
  ASSERT_EQ(g.count<oLevelBut>(), 5);
  const float places[5][2] = {{600, 300}, {470, 225}, {450, 395}, {730, 125}, {690, 455}};
  for (int lev = 1; lev <= 5; ++lev) {
    SCOPED_TRACE(lev);
    oLevelBut& b = button(lev);
    EXPECT_EQ(b.lev, lev);
    EXPECT_EQ(b.x, places[lev - 1][0]);
    EXPECT_EQ(b.y, places[lev - 1][1]);
    EXPECT_EQ(b.cntX, 600);
    EXPECT_EQ(b.cntY, 300);
    EXPECT_EQ(b.close, lev == 1 ? 1 : 2);
    EXPECT_EQ(b.cost, lev == 1 ? 0 : 2);
    EXPECT_EQ(b.levGo, 3 * (lev - 1) + 4);
    EXPECT_EQ(b.depth, lev == 1 ? -1 : 0);  // level 1 above its lines
    EXPECT_GE(b.psConst, 0.7);
    EXPECT_LT(b.psConst, 1.0);
  }
  EXPECT_EQ(record().n, 6);
  const engine::InstanceId first = button(1).id();
  enter("rmLvl1");
  EXPECT_EQ(g.count<oLevelBut>(), 5);
  enter("SelLevel");
  EXPECT_EQ(g.count<oLevelBut>(), 5);
  EXPECT_EQ(button(1).id(), first);
}

TEST_F(MapButtonTest, SavedStagesAndLocksAreRestored) {
  startAtMap("level 1=2\nclose 3=1\nlevel 3=1\nclose 4=0\n");
  EXPECT_EQ(button(1).skale, 2);
  EXPECT_EQ(button(1).levGo, 6);
  EXPECT_EQ(button(3).close, 1);
  EXPECT_EQ(button(3).levGo, 11);
  EXPECT_EQ(button(4).close, 0);
}

TEST_F(MapButtonTest, SpriteFrameByLockAndSelection) {
  struct Case {
    int close;
    bool selected;
    int frame;
  };
  const Case cases[] = {{1, true, 2}, {1, false, 0}, {2, true, 0}, {2, false, 3}, {0, true, 0}, {0, false, 3}};
  for (const Case& c : cases) EXPECT_EQ(oLevelBut::frameFor(c.close, c.selected), c.frame) << c.close << c.selected;
}

TEST_F(MapButtonTest, TheButtonsFadeInAfterAHundredFrames) {
  startAtMap();
  oLevelBut& b = button(2);
  frames(99);
  EXPECT_EQ(b.emerg, 0);
  EXPECT_EQ(b.al, 0);
  frames(1);
  EXPECT_EQ(b.emerg, 1);
  EXPECT_NEAR(b.al, 0.05, 1e-9);  // the timer runs before the step of its frame
  frames(30);
  EXPECT_DOUBLE_EQ(b.al, 1);
  EXPECT_NEAR(b.wL, 1.55, 1e-9);
  EXPECT_EQ(b.im, 3);
}

TEST_F(MapButtonTest, AFirstTapSelectsAndSchedulesTheTopTen) {
  startAtMap("", false);
  auto* qv = game_->create<oQuorvexController>(0, 0);
  oContSel& r = record();
  button(3).onTap();
  EXPECT_EQ(button(3).play, 1);
  EXPECT_EQ(button(3).rotate, 1);
  EXPECT_EQ(r.clLev, 3);
  EXPECT_EQ(r.pl, 1);
  EXPECT_EQ(r.topEntries, 10);
  EXPECT_EQ(qv->highscoreGTD, "lvl3");
  EXPECT_EQ(r.timer(oContSel::kPendingTimer), 60);
  EXPECT_EQ(r.timer(oContSel::kRequestTimer), 120);
  EXPECT_EQ(r.timer(oContSel::kDoneTimer), 180);
  frames(30);
  // Selecting another restarts the schedule and leaves one selected button.
  button(5).onTap();
  EXPECT_EQ(button(3).play, 0);
  EXPECT_EQ(button(5).play, 1);
  EXPECT_EQ(qv->highscoreGTD, "lvl5");
  EXPECT_EQ(r.timer(oContSel::kPendingTimer), 60);
  // A level that can be neither played nor bought only spins.
  button(4).close = 0;
  button(4).onTap();
  EXPECT_EQ(button(4).play, 0);
  EXPECT_EQ(button(4).rotate, 1);
  EXPECT_EQ(r.clLev, 5);
  // The request-pending flag: set at one second, cleared at three; at two seconds the
  // request empties the table until its answer comes.
  r.req = 0;
  qv->qvHighscores = engine::Json::parse(R"([["Ann",940,"DESC",1]])");
  qv->qvHighscoresSize = 1;
  frames(60);
  EXPECT_EQ(r.req, 1);
  frames(59);
  EXPECT_TRUE(qv->qvHighscores.is_array());
  frames(1);
  EXPECT_EQ(qv->qvHighscores, 0);
  EXPECT_EQ(qv->qvHighscoresSize, 0);
  frames(60);
  EXPECT_EQ(r.req, 0);
  // The spin ended after its 50 frames.
  EXPECT_EQ(button(5).rotate, 0);
  EXPECT_EQ(button(5).angle, 0);
}

TEST_F(MapButtonTest, ASecondTapOnAnOpenLevelEntersItsStage) {
  startAtMap("level 1=1\n");
  oContSel& r = record();
  oLevelBut& b = button(1);
  b.onTap();
  frames(10);
  b.onTap();
  EXPECT_EQ(b.goLvl, 1);
  EXPECT_EQ(r.plTxt, 0);
  EXPECT_EQ(b.timer(oLevelBut::kDepartTimer), 200);
  frames(1);
  for (int lev = 1; lev <= 5; ++lev) EXPECT_EQ(button(lev).goLvl, 1) << lev;
  frames(100);
  b.onTap();  // a tap on the departing button restarts its count
  frames(199);
  EXPECT_EQ(roomName(), "SelLevel");
  frames(1);
  EXPECT_EQ(roomName(), "rmLvl2");
  EXPECT_EQ(r.levTmp, 1);
  for (int lev = 1; lev <= 5; ++lev) {
    EXPECT_EQ(button(lev).goLvl, 0) << lev;
    EXPECT_EQ(button(lev).play, 0) << lev;
  }
}

TEST_F(MapButtonTest, AWonStageMovesTheLevelOnThroughItsButton) {
  startAtMap();
  button(1).onTap();
  button(1).onTap();
  frames(200);
  ASSERT_EQ(roomName(), "rmLvl1");
  oContSel& r = record();
  r.situat = "win";  // as the completed stage leaves it
  enter("SelLevel");
  EXPECT_EQ(button(1).skale, 1);
  EXPECT_EQ(button(1).levGo, 5);
  EXPECT_EQ(saved("game", "level 1"), 1);
  EXPECT_EQ(r.situat, "");
  EXPECT_EQ(r.levTmp, 0);
  // The other levels are untouched.
  EXPECT_EQ(button(2).skale, 0);
  EXPECT_EQ(saved("game", "level 2"), -99);
}

TEST_F(MapButtonTest, ALockedLevelIsBoughtWithEnoughStars) {
  struct Case {
    int stars;
    int closeAfter, starsAfter;
  };
  for (const Case c : {Case{5, 1, 3}, Case{2, 1, 0}, Case{1, 2, 1}}) {
    SCOPED_TRACE(c.stars);
    std::filesystem::remove(savePath());
    startAtMap("kolStar=" + std::to_string(c.stars) + "\n");
    oLevelBut& b = button(2);
    b.onTap();
    b.onTap();
    EXPECT_EQ(b.close, c.closeAfter);
    EXPECT_EQ(record().kolStar, c.starsAfter);
    EXPECT_EQ(b.play, 1);  // stays selected
    EXPECT_EQ(b.goLvl, 0);
    EXPECT_EQ(saved("game", "close 2"), c.closeAfter == 1 ? 1 : -99);
    EXPECT_EQ(saved("game", "kolStar"), c.starsAfter);
    frames(1);
    EXPECT_EQ(b.im, c.closeAfter == 1 ? 2 : 0);
  }
}

}  // namespace
