// The box base: hit-timer semantics, breaking and scoring, emergence glow.
#include "StageFixture.h"
#include "frontend/oContSel.h"
#include "level/boxes/oBox.h"
#include "level/effects/oScore.h"
#include "level/effects/oScrs.h"
#include "level/oBall.h"
#include "level/oCont.h"
#include "level/oSys.h"

namespace {

// Checks how a box takes hits, breaks, scores and glows, frame by frame in a headless stage.
// Contacts are injected between the ball and the box; a contact does not take a hit point at once
// but starts a short timer, and the hit falls when that runs out. Breaking then plays a strip
// before the box is gone, so the scoring tests wait for the box count to reach 0. The score
// depends on the bonus counter, which field contacts reset.
class BoxTest : public StageFixture {
 protected:
  oBox& box() { return *g().first<oBox>(); }
  oBall& ball() { return *g().first<oBall>(); }
  oSys& sys() { return *g().first<oSys>(); }
  void touchBox(int n) { g().injectContact(ball().id(), box().id(), n); }
};

struct HitCase {
  const char* what;
  std::vector<int> contactFrames;  // frames (from 0) with one contact frame each
  int hpLost;
  int lastDamageFrame;  // frame in which the last hit point is lost
};

// A hit point goes 5 frames after the latest contact, since a new contact restarts the wait.
// Contacts at 0 and 5 merge into one hit at frame 10; with 0 and 6 the first hit falls at 5,
// before the second contact, whose own hit follows at 11.
TEST_F(BoxTest, HitTimerTurnsContactsIntoHitPoints) {
  const HitCase cases[] = {
      {"one contact frame", {0}, 1, 5},
      {"three frames in a row", {0, 1, 2}, 1, 7},
      {"two contacts 3 frames apart", {0, 3}, 1, 8},
      {"two contacts 5 frames apart", {0, 5}, 1, 10},
      {"two contacts 6 frames apart", {0, 6}, 2, 11},
  };
  for (const HitCase& c : cases) {
    start();
    frames(1);
    // Enough hit points that no row breaks the box.
    box().hp = 5;
    std::size_t next = 0;
    int lost = -1;
    std::vector<int> flashing;
    for (int f = 0; f < 20; ++f) {
      if (next < c.contactFrames.size() && c.contactFrames[next] == f) {
        touchBox(1);
        ++next;
      }
      const int before = box().hp;
      frames(1);
      if (box().hp != before) lost = f;
      flashing.push_back(box().blick);
    }
    // The flash runs from the first contact frame until the last hit point is taken.
    if (c.hpLost == 1) {
      for (int f = 0; f < c.lastDamageFrame; ++f)
        EXPECT_EQ(flashing[static_cast<std::size_t>(f)], 1) << c.what << " frame " << f;
    }
    EXPECT_EQ(5 - box().hp, c.hpLost) << c.what;
    EXPECT_EQ(lost, c.lastDamageFrame) << c.what;
    EXPECT_EQ(box().blick, 0) << c.what;
  }
}

struct BreakCase {
  int prScr;
  int bonusTick;
  int points;
};

// The points are prScr times bonusTick, as in 2 * 5 = 10, and one oScrs appears for each point.
// The broken box is counted under the level in levTmp, here 4, even when it scores 0.
TEST_F(BoxTest, BreakingScoresPointsTimesMultiplier) {
  const BreakCase cases[] = {{1, 0, 0}, {1, 1, 1}, {2, 5, 10}};
  for (const BreakCase& c : cases) {
    start();
    frames(1);
    g().first<oContSel>()->levTmp = 4;
    box().prScr = c.prScr;
    sys().bonusTick = c.bonusTick;
    box().hp = 0;
    // The guard ends the wait if the box does not go, and the count check after the loop then
    // fails.
    int guard = 0;
    while (g().count<oBox>() > 0 && guard++ < 30) frames(1);
    ASSERT_EQ(g().count<oBox>(), 0);
    ASSERT_EQ(g().count<oScore>(), 1);
    EXPECT_EQ(g().first<oScore>()->scr, c.points);
    EXPECT_EQ(sys().scr, c.points);
    EXPECT_EQ(g().count<oScrs>(), c.points);
    EXPECT_EQ(g().first<oContSel>()->dstBox[4], 1);
  }
}

// The reset arrives while the hit is still waiting on its timer. The multiplier is read when the
// box breaks and not when it was touched, so the result is 0.
TEST_F(BoxTest, BreakAfterFieldContactScoresZero) {
  start();
  frames(1);
  touchBox(1);
  frames(1);
  g().injectContact(ball().id(), g().first<oCont>()->id(), 1);  // resets the bonus counter
  int guard = 0;
  while (g().count<oBox>() > 0 && guard++ < 40) frames(1);
  ASSERT_EQ(g().count<oScore>(), 1);
  EXPECT_EQ(g().first<oScore>()->scr, 0);
  EXPECT_EQ(g().count<oScrs>(), 0);
  EXPECT_EQ(g().first<oContSel>()->dstBox[0], 1);
}

TEST_F(BoxTest, BreakingSwitchesToTheStripAndKeepsTakingHits) {
  start();
  frames(1);
  box().hp = 0;
  frames(1);
  EXPECT_EQ(box().sprite, g().spriteId("sBreakStd"));
  EXPECT_FLOAT_EQ(box().frame, 3);  // three times the strip's own rate
  touchBox(1);
  frames(1);
  EXPECT_EQ(box().blick, 1);
}

TEST_F(BoxTest, EmergenceRisesToTargetThenFades) {
  start();
  box().alSp = 0.5;
  box().al2 = 0;
  box().emerg = 1;
  frames(10);
  EXPECT_EQ(box().emerg, 0);
  EXPECT_NEAR(box().al2, 0.495, 1e-9);  // cleared in the frame it was reached, fading at once
  frames(99);
  EXPECT_NEAR(box().al2, 0, 1e-9);
  frames(1);
  // An exact comparison: the last frame must remove any rounding remainder, not just come close to
  // 0.
  EXPECT_EQ(box().al2, 0);
}

// The first step of 0.05 already passes the target of 0.03. The glow is not pulled back to it, so
// one fade step leaves 0.045.
TEST_F(BoxTest, LowTargetEndsEmergenceInOneFrame) {
  start();
  box().alSp = 0.03;
  box().al2 = 0;
  box().emerg = 1;
  frames(1);
  EXPECT_EQ(box().emerg, 0);
  EXPECT_NEAR(box().al2, 0.045, 1e-9);
}

TEST_F(BoxTest, ScaleGrowsBackToOne) {
  start();
  frames(1);
  box().xs = 0.55;
  frames(4);
  EXPECT_NEAR(box().xs, 0.95, 1e-9);
  // Another 0.1 would give 1.05, so the scale is held at exactly 1.
  frames(1);
  EXPECT_EQ(box().xs, 1);
}

}  // namespace
