// The result screens: count-up arithmetic, stars awarded at their peak, the buttons and
// the win/replay/lose/back flow through the progress record.
#include <vector>

#include "FrontendFixture.h"
#include "frontend/oContSel.h"
#include "frontend/oLoginServ.h"
#include "level/effects/oText.h"
#include "level/results/ResultFields.h"
#include "level/results/ResultScreen.h"
#include "level/results/oButOk.h"
#include "level/results/oButR.h"
#include "level/results/oLoseScore.h"
#include "level/results/oWinScore.h"

namespace {

// One frame adds 50, then 10, then 1, each only if it still fits in what is left. For 200 that
// gives 61, 122 and 183; with 17 left, 10 and 1 fit and give 194, then single steps finish the
// count.
TEST(CountUp, StepsOfFiftyTenAndOne) {
  struct Case {
    int scr;
    std::vector<int> counted;  // scrF after each frame until it reaches scr
  };
  const Case cases[] = {
      {200, {61, 122, 183, 194, 195, 196, 197, 198, 199, 200}},
      {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {10, {10}},
      {11, {11}},
      {61, {61}},
      {62, {61, 62}},
      {600, {61, 122, 183, 244, 305, 366, 427, 488, 549, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scr);
    ResultFields f;
    f.scr = c.scr;
    for (int expected : c.counted) {
      results::countUp(f);
      EXPECT_EQ(f.scrF, expected);
    }
    // One more frame after the end must not carry the count past the score.
    results::countUp(f);
    EXPECT_EQ(f.scrF, c.scr);
  }
}

TEST(CountUp, GlowFadesOnlyOnceTheCountIsComplete) {
  ResultFields f;
  f.scr = 20;
  results::countUp(f);  // 11
  EXPECT_DOUBLE_EQ(f.alWin, 1);
  // After the first frame 9 points are left, too few for a step of 10, so nine single steps
  // follow. The glow loses its first 0.005 in the same call that completes the count.
  for (int i = 0; i < 9; ++i) results::countUp(f);  // ... 20, complete on this frame
  EXPECT_EQ(f.scrF, 20);
  EXPECT_NEAR(f.alWin, 0.995, 1e-9);
  ResultFields zero;  // nothing to count: fades from the first frame, over 200 frames
  for (int i = 0; i < 200; ++i) results::countUp(zero);
  EXPECT_NEAR(zero.alWin, 0, 1e-6);
  // The glow has already reached about zero, and a further frame must not take it below.
  results::countUp(zero);
  EXPECT_GE(zero.alWin, 0);
}

/// Frames of a screen's count and stars, as oWinScore runs them; the frame of each award.
std::vector<int> awardFrames(int scr, int frames) {
  ResultFields f;
  f.scr = scr;
  std::vector<int> at;
  for (int frame = 1; frame <= frames; ++frame) {
    results::countUp(f);
    // stepStars() returns how many stars were awarded in this frame, and the frame is stored once
    // for each, so two stars at once give the same number twice. The count runs first, so a star
    // can start on the very frame its threshold is reached.
    for (int n = results::stepStars(f); n > 0; --n) at.push_back(frame);
  }
  return at;
}

TEST(Stars, PopAtTheirThresholdsAndAreAwardedAtThePeak) {
  EXPECT_EQ(awardFrames(0, 400), std::vector<int>{});
  EXPECT_EQ(awardFrames(199, 400), std::vector<int>{});
  EXPECT_EQ(awardFrames(200, 400), std::vector<int>{21});  // counted on the 10th, peak 11 frames later
  // The third star needs the full 600 points; one point less gives two.
  EXPECT_EQ(awardFrames(599, 400).size(), 2u);
  const std::vector<int> all = awardFrames(600, 400);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2], 21);  // the count passes 600 on the 10th frame
}

// Follows the first star past its award: it peaks at 1.2 on frame 21, then loses 0.1 a frame and
// rests at 0.6 six frames later. The 300 extra frames show that it stops there and give its glow
// time to fade out completely.
TEST(Stars, ShrinkToRestAndFadeTheirGlow) {
  ResultFields f;
  f.scr = 200;
  for (int i = 0; i < 21; ++i) {
    results::countUp(f);
    results::stepStars(f);
  }
  EXPECT_EQ(f.scStarY[1], 1);
  EXPECT_NEAR(f.scStar[1], 1.2, 1e-9);
  for (int i = 0; i < 6; ++i) {
    results::countUp(f);
    results::stepStars(f);
  }
  EXPECT_NEAR(f.scStar[1], 0.6, 1e-6);
  for (int i = 0; i < 300; ++i) {
    results::countUp(f);
    results::stepStars(f);
  }
  EXPECT_NEAR(f.scStar[1], 0.6, 1e-6);
  EXPECT_DOUBLE_EQ(f.alStar[1], 1);
  EXPECT_DOUBLE_EQ(f.alStarEff[1], 0);
  EXPECT_DOUBLE_EQ(f.scStar[2], 0);  // untouched below its threshold
  EXPECT_DOUBLE_EQ(f.alStarEff[2], 1);
}

class ResultScreenTest : public FrontendFixture {
 protected:
  // The map has to be entered before the stage, because it creates the record. levTmp is set by
  // hand here, in place of a level button, and tells the result code which level is being played.
  oContSel& toStage(int level, const std::string& stage) {
    writeSave("[perf]\nver=0.31\n");
    start();
    enter("SelLevel");
    oContSel* r = game_->first<oContSel>();
    EXPECT_NE(r, nullptr);
    r->levTmp = level;
    enter(stage);
    return *r;
  }
  template <class Screen>
  Screen* open(int scr) {
    // The score is set after creation but before the next frame, so the count still starts from 0
    // with the right target.
    auto* s = game_->create<Screen>(640, 360, -10);
    s->scr = scr;
    return s;
  }
  double saved(const std::string& key) const {
    return engine::storage::IniFile(savePath()).getNumber("game", key, -99);
  }
};

TEST_F(ResultScreenTest, OpeningCreatesTheButtonsAndRemovesFloatingTexts) {
  oContSel& r = toStage(1, "rmLvl1");
  engine::Game& g = *game_;
  g.create<oText>(100, 100);
  g.create<oText>(200, 100);
  // The checks that follow run without a frame in between, so creating the screen must itself
  // remove the texts, mark the win and place the buttons.
  open<oWinScore>(0);
  EXPECT_EQ(g.count<oText>(), 0);
  EXPECT_EQ(r.situat, "win");
  const oButOk* ok = g.first<oButOk>();
  const oButR* back = g.first<oButR>();
  ASSERT_TRUE(ok && back);
  EXPECT_EQ(ok->s, "win");
  EXPECT_EQ(back->s, "win");
  EXPECT_FLOAT_EQ(ok->x, 510);
  EXPECT_FLOAT_EQ(ok->y, 540);
  EXPECT_FLOAT_EQ(back->x, 710);
  // A lower depth lies in front, so the buttons at -50 are drawn over the screen at -10.
  EXPECT_EQ(ok->depth, -50);
  frames(10);
  // The scale is full after ten frames and must not grow on the eleventh. The button keeps its own
  // scWin, which has to match.
  EXPECT_DOUBLE_EQ(g.first<oWinScore>()->scWin, 1);
  EXPECT_DOUBLE_EQ(ok->scWin, 1);
  frames(1);
  EXPECT_DOUBLE_EQ(ok->scWin, 1);
}

TEST_F(ResultScreenTest, CompletedScreenAwardsStarsIntoTheRecord) {
  oContSel& r = toStage(1, "rmLvl1");
  r.kolStar = 5;
  oWinScore* w = open<oWinScore>(600);
  frames(20);
  // Two stars are in by frame 20, making 5 + 2 = 7; the third peaks on frame 21. scStarY marks a
  // star as awarded, so the 300 further frames add nothing.
  EXPECT_EQ(r.kolStar, 7);
  EXPECT_EQ(w->scStarY[3], 0);
  frames(1);
  EXPECT_EQ(r.kolStar, 8);
  EXPECT_EQ(w->scStarY[3], 1);
  frames(300);
  EXPECT_EQ(r.kolStar, 8);
}

TEST_F(ResultScreenTest, FailedScreenAwardsNothingAndKeepsAPendingWin) {
  oContSel& r = toStage(2, "rmLvl7");
  r.situat = "win";
  r.kolStar = 1;
  // The score is well above the third star's threshold and is fully counted after 20 frames, so
  // the absence of stars comes from the failed screen and not from a low score or too little time.
  oLoseScore* l = open<oLoseScore>(1000);
  EXPECT_EQ(game_->first<oButOk>()->s, "lose");
  EXPECT_EQ(game_->first<oButR>()->s, "lose");
  frames(100);
  EXPECT_EQ(l->scrF, 1000);
  EXPECT_EQ(r.kolStar, 1);
  EXPECT_EQ(l->scStarY, (std::array<int, 4>{}));
  EXPECT_EQ(r.situat, "win");
}

TEST_F(ResultScreenTest, WinReplayLoseBackLeavesTheWinPending) {
  oContSel& r = toStage(1, "rmLvl1");
  open<oWinScore>(250);
  // The count for 250 runs 61, 122, 183, 244 and passes 200 on the 4th frame, so the star is
  // awarded on the 15th, well before the tap.
  frames(25);  // one star
  EXPECT_EQ(r.kolStar, 1);
  tap(510, 540);  // replay
  EXPECT_EQ(roomName(), "rmLvl1");
  EXPECT_EQ(game_->count<oWinScore>(), 0);
  EXPECT_EQ(saved("kolStar"), 1);  // the restart saved the star
  open<oLoseScore>(30);
  frames(5);
  tap(710, 540);  // back
  EXPECT_EQ(roomName(), "SelLevel");
  // The failed replay leaves both situat and levTmp as they were, and progress::advanceStage()
  // needs the two together to credit the win.
  EXPECT_EQ(r.situat, "win");
  EXPECT_EQ(r.levTmp, 1);
}

TEST_F(ResultScreenTest, LeavingBeforeThePeakLosesThatStar) {
  oContSel& r = toStage(1, "rmLvl1");
  open<oWinScore>(200);
  // The count reaches 200 on frame 10 but the star would only be awarded on frame 21, so leaving
  // at 15 gives nothing. The room change then saves 0 stars.
  frames(15);
  tap(710, 540);
  EXPECT_EQ(roomName(), "SelLevel");
  EXPECT_EQ(r.kolStar, 0);
  EXPECT_EQ(saved("kolStar"), 0);
}

TEST_F(ResultScreenTest, ReplayShowsAReadyInterstitialOnce) {
  toStage(1, "rmLvl1");
  oLoginServ* id = game_->first<oLoginServ>();
  // The flag stands for an ad that is ready. Replay clears it as it shows the ad, so another
  // replay would need a new one loaded first.
  id->interstitial_loaded = 1;
  open<oWinScore>(0);
  tap(510, 540);
  EXPECT_EQ(id->interstitial_loaded, 0);
  EXPECT_EQ(roomName(), "rmLvl1");
}

TEST_F(ResultScreenTest, BackInSettingsModeClosesWithoutAChangeOfRoom) {
  toStage(1, "rmLvl1");
  auto* back = game_->create<oButR>(618, 540, -50);
  // With "set" in s, a tap removes the button and leaves the room alone, unlike the "lose" and
  // "win" buttons, which return to the map.
  back->s = "set";
  tap(618, 540);
  EXPECT_EQ(game_->count<oButR>(), 0);
  EXPECT_EQ(roomName(), "rmLvl1");
}

TEST_F(ResultScreenTest, RecordValueIsTheLevelsRecord) {
  oContSel& r = toStage(3, "rmLvl10");
  r.hghScore[3] = 420;
  open<oLoseScore>(100);
  EXPECT_EQ(results::levelRecord(), 420);
  // Only levTmp changes while the room stays the same, which shows that the record is looked up by
  // levTmp and not by the room. A value of 0 reads the unsaved entry at index 0.
  r.levTmp = 0;
  EXPECT_EQ(results::levelRecord(), r.hghScore[0]);
}

}  // namespace
