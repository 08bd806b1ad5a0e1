// The level controller: score chase, end of stage, screen glitch, stars.
#include "StageFixture.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "frontend/oContSel.h"
#include "level/boxes/oBox.h"
#include "level/oSys.h"
#include "level/results/oLoseScore.h"
#include "level/results/oWinScore.h"

namespace {

// The tests write the controller's public fields by hand, step a frame and read back what its step
// made of them. The helpers look the objects up anew on each call, so they stay valid after
// start() replaces the game.
class SysTest : public StageFixture {
 protected:
  oSys& sys() { return *g().first<oSys>(); }
  oContSel& record() { return *g().first<oContSel>(); }
};

struct ChaseCase {
  int gap;
  std::vector<int> steps;  // scrF after each frame
};

TEST_F(SysTest, ScoreChaseClosesGapsByElevenTenOrOne) {
  // A gap of 25 closes as 11, 11, then three steps of 1, and the sixth frame shows that it stops
  // there. Gaps of 10 and 11 each close in a single step, and 3 needs three.
  const ChaseCase cases[] = {
      {25, {11, 22, 23, 24, 25, 25}},
      {10, {10, 10}},
      {11, {11, 11}},
      {3, {1, 2, 3, 3}},
  };
  for (const ChaseCase& c : cases) {
    // A new game per case sets the displayed score back to 0, so the steps can be listed as
    // absolute values.
    start();
    frames(1);
    sys().scr = c.gap;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      frames(1);
      EXPECT_EQ(sys().scrF, c.steps[i]) << "gap " << c.gap << " frame " << i;
    }
  }
}

TEST_F(SysTest, ScorePulseGrowsWhileClimbingAndShrinksBack) {
  start();
  frames(1);
  sys().scr = 297;  // 27 frames of +11
  frames(1);
  EXPECT_EQ(sys().blick, 1);
  EXPECT_NEAR(sys().xs, 1.05, 1e-9);
  // The size grows by 0.05 a frame, so it reaches 1.5 after ten climbing frames. Twelve have run
  // here, and the last two test the limit.
  frames(11);
  EXPECT_NEAR(sys().xs, 1.5, 1e-9);  // capped
  // This completes 1 + 11 + 15 = 27 climbing frames. The shrinking starts only on the next frame,
  // when there is nothing left to add.
  frames(15);
  EXPECT_EQ(sys().scrF, 297);
  frames(1);
  EXPECT_EQ(sys().blick, 0);
  EXPECT_NEAR(sys().xs, 1.45, 1e-9);
  // One shrinking frame has passed; nine more of 0.05 bring 1.45 back to 1.
  frames(9);
  EXPECT_NEAR(sys().xs, 1.0, 1e-9);
}

TEST_F(SysTest, LoseCheckFiresOnceAndFloorsSpareBalls) {
  start();
  frames(1);
  // levTmp picks the slot of the per-level records, so the loss must be counted in lsl[2].
  record().levTmp = 2;
  // Zero spare balls is still a valid state; only a value below zero sets off the loss, and the
  // same step lifts it back to 0.
  sys().balsF = -1;
  frames(1);
  EXPECT_EQ(g().count<oLoseScore>(), 1);
  EXPECT_EQ(record().lsl[2], 1);
  EXPECT_EQ(sys().balsF, 0);
  EXPECT_NEAR(sys().alBack, 0.9, 1e-9);
  EXPECT_EQ(sys().colBack, engine::gfx::colours::red);
  EXPECT_EQ(record().n, 1);
  frames(5);
  EXPECT_EQ(g().count<oLoseScore>(), 1);
  EXPECT_EQ(record().lsl[2], 1);
  // A second drop below zero flashes again but opens no second screen.
  sys().balsF = -1;
  frames(1);
  EXPECT_EQ(g().count<oLoseScore>(), 1);
  EXPECT_EQ(record().lsl[2], 1);
  EXPECT_NEAR(sys().alBack, 0.9, 1e-9);
}

TEST_F(SysTest, BothEndsInOneFrameOpenBothScreensAndTintGreen) {
  start();
  frames(1);
  record().levTmp = 1;
  // The old record 3 is below the score 7, so the win has to replace it.
  record().hghScore[1] = 3;
  sys().scr = 7;
  sys().balsF = -1;
  // With the boxes gone and the spare balls at -1, both end conditions hold in the same step. The
  // win colour is the one that remains.
  g().destroyAll(oBox::staticType());
  frames(1);
  EXPECT_EQ(g().count<oLoseScore>(), 1);
  EXPECT_EQ(g().count<oWinScore>(), 1);
  EXPECT_EQ(g().first<oWinScore>()->scr, 7);
  EXPECT_EQ(g().first<oLoseScore>()->scr, 7);
  EXPECT_EQ(record().lsl[1], 1);
  EXPECT_EQ(record().hghScore[1], 7);
  EXPECT_EQ(record().tmpScr, 7);
  EXPECT_EQ(sys().colBack, engine::gfx::colours::green);
  EXPECT_NEAR(sys().alBack, 0.1, 1e-9);
  frames(3);  // the faint green holds every frame
  EXPECT_EQ(g().count<oWinScore>(), 1);
  EXPECT_NEAR(sys().alBack, 0.1, 1e-9);
}

TEST_F(SysTest, WinKeepsLowerRecordAndUsesSKeyWithoutPoints) {
  start();
  frames(1);
  record().levTmp = 3;
  // The record is higher than the 0 points scored, so the win must leave it alone.
  record().hghScore[3] = 50;
  g().input().keyDown("S");
  frames(1);
  g().input().keyUp("S");
  frames(1);  // boxes go in the key phase; the next step finds none
  EXPECT_EQ(g().count<oBox>(), 0);
  frames(1);
  EXPECT_EQ(g().count<oWinScore>(), 1);
  EXPECT_EQ(record().hghScore[3], 50);
  EXPECT_EQ(record().tmpScr, 0);
  EXPECT_EQ(record().dstBox[3], 0);
}

TEST_F(SysTest, GlitchLastsThirtyFramesFromItsFirstCaptureFrame) {
  start();
  frames(2);
  sys().glitch = 1;
  frames(1);  // first capture frame
  // The length is measured from the game's frame counter after the first capture frame, so setting
  // the flag again ten frames later must not move the end.
  const auto first = frame();
  EXPECT_EQ(sys().timer(oSys::kGlitchTimer), 30);
  EXPECT_EQ(g().backgroundFrame(0), 45);
  int pieces = 0;
  // Index 0 is left out of the count; the pieces start at 1.
  for (int i = 1; i < oSys::kPieces; ++i) pieces += sys().sprCustom[static_cast<std::size_t>(i)] != engine::gfx::kNoSprite;
  EXPECT_EQ(pieces, 19);
  EXPECT_EQ(sys().active, 0);
  frames(10);
  // The loop that follows is bounded at 100 frames, so a glitch that never ends fails the check
  // instead of hanging the run.
  sys().glitch = 1;  // set again mid-glitch: does not lengthen it
  while (sys().glitch && frame() < first + 100) frames(1);
  EXPECT_EQ(frame(), first + 30);
  EXPECT_EQ(sys().timer(oSys::kGlitchTimer), -1);
  EXPECT_EQ(g().gfx().dynamicSpriteCount(), 0);  // every piece released
}

TEST_F(SysTest, FlashFadesTenTimesSlowerDuringGlitch) {
  start();
  frames(1);
  sys().alBack = 0.5;
  // The normal fade is 0.05 a frame, 0.5 to 0.45. With the glitch on it is 0.005, 0.45 to 0.445.
  frames(1);
  EXPECT_NEAR(sys().alBack, 0.45, 1e-9);
  sys().glitch = 1;
  frames(1);
  EXPECT_NEAR(sys().alBack, 0.445, 1e-9);
}

TEST_F(SysTest, StarsAndProgressFollowDisplayedScore) {
  start();
  frames(1);
  sys().scr = 610;
  frames(19);  // 19 x 11 = 209
  EXPECT_EQ(sys().scrF, 209);
  EXPECT_EQ(sys().xStar, 1);
  EXPECT_EQ(sys().xStar2, 0);
  EXPECT_NEAR(sys().progS, 209 / 1200.0, 1e-9);
  // The display needs 55 steps of 11 and 5 of 1 to reach 610, so it has settled by now. 610 / 1200
  // would be 0.508, so the expected 0.5 shows that the bar is limited.
  frames(60);
  EXPECT_EQ(sys().xStar3, 1);
  EXPECT_NEAR(sys().progS, 0.5, 1e-9);
  // Left arrow lowers the display; the stars stay.
  g().input().keyDown("Left");
  frames(1);
  g().input().keyUp("Left");
  sys().scr = 0;
  // The display is forced down to 100, below the 209 at which the first star was already lit, to
  // show that a star once earned is not taken back.
  sys().scrF = 100;
  frames(1);
  EXPECT_EQ(sys().xStar3, 1);
  EXPECT_EQ(sys().xStar, 1);
}

TEST_F(SysTest, BonusMultiplierFollowsCounterEveryFrame) {
  start();
  frames(1);
  EXPECT_EQ(sys().bonusX, 0);
  sys().bonusTick = 4;
  frames(1);
  EXPECT_EQ(sys().bonusX, 4);
}

}  // namespace
