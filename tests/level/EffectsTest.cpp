// The transient effects: lifetimes, motion and the bonus-ball pickup.
#include <cmath>

#include "StageFixture.h"
#include "level/effects/oBah.h"
#include "level/effects/oBonus.h"
#include "level/effects/oDrt.h"
#include "level/effects/oIskr.h"
#include "level/effects/oScore.h"
#include "level/effects/oScrs.h"
#include "level/effects/oSmk.h"
#include "level/effects/oText.h"
#include "level/oBall.h"
#include "level/oSys.h"

namespace {

// The effects are created directly instead of being provoked through play, then stepped frame by
// frame. Where an effect picks random values, the tests check ranges or read the chosen value
// back.
class EffectsTest : public StageFixture {
 protected:
  /// Frames until no instance of T is left (the cap when some remain).
  template <class T>
  int lifetime(int cap) {
    int n = 0;
    // The loop counts instances of the whole type, so a leftover from an earlier step would
    // lengthen the result. A return equal to the cap can also mean that some instances are still
    // there.
    while (g().count<T>() > 0 && n < cap) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(EffectsTest, FixedLifetimes) {
  start();
  frames(1);
  g().create<oDrt>(100, 100, -1);
  EXPECT_EQ(lifetime<oDrt>(50), 10);
  g().create<oBah>(100, 100, -2);
  EXPECT_EQ(lifetime<oBah>(50), 3);  // shows frames 1 and 2, removed on reaching 2
  g().create<oScore>(100, 100, -3)->scr = 4;
  EXPECT_EQ(lifetime<oScore>(100), 57);  // timer at 50 frames, then 8 frames flattening
  g().create<oText>(600, 300, -4)->txt = "+1 ball";
  EXPECT_EQ(lifetime<oText>(300), 139);  // timer at 40 frames, then 100 frames fading
}

TEST_F(EffectsTest, ScorePopUpGrowsToPointEightAndDriftsAwayFromTheBall) {
  start();
  frames(1);
  const oBall& ball = *g().first<oBall>();
  // The offsets form a 300-400-500 triangle, so the unit direction has the parts 0.6 and 0.8, with
  // the vertical one turned round.
  oScore& s = *g().create<oScore>(ball.x - 300, ball.y - 400, -3);
  EXPECT_NEAR(s.drift.vx, 0.6, 1e-6);  // toward the ball's side...
  EXPECT_NEAR(s.drift.vy, -0.8, 1e-6);  // ...and away from it vertically
  frames(10);
  EXPECT_NEAR(s.xs, 0.8, 1e-9);
  EXPECT_NEAR(s.ys, 0.8, 1e-9);
  EXPECT_EQ(s.del, 0);
  oScore& same = *g().create<oScore>(ball.x, ball.y, -3);
  EXPECT_FLOAT_EQ(same.drift.vx, 1);  // at the ball: direction 0
  EXPECT_FLOAT_EQ(same.drift.vy, 0);
}

TEST_F(EffectsTest, SparksHoldStillForFiveFramesAndFadeWithinTwoHundred) {
  start();
  frames(1);
  // All sparks start at x 300, so any other x later on is proof of motion.
  for (int i = 0; i < 40; ++i) g().create<oIskr>(300, 300, -1);
  const auto& sparks = g().instancesOf(oIskr::staticType());
  frames(5);
  for (const engine::Object* o : sparks) {
    // Sparks may have faded by now, so positions are read from living ones only.
    if (o->alive()) {
      EXPECT_FLOAT_EQ(o->x, 300);
    }
  }
  frames(1);
  bool moved = false;
  for (const engine::Object* o : sparks)
    if (o->alive() && o->x != 300) moved = true;
  EXPECT_TRUE(moved);
  // Six frames have already run since the sparks were made, so they come off the limit of 200.
  EXPECT_LE(lifetime<oIskr>(300), 200 - 6);
  for (int i = 0; i < 40; ++i) g().create<oSmk>(300, 300, -1);
  EXPECT_LE(lifetime<oSmk>(300), 100);
}

TEST_F(EffectsTest, ScoreSparkDriftsThenRises) {
  start();
  frames(1);
  oScrs& s = *g().create<oScrs>(640, 400, -3);
  // The hold time is random and counts down, so it is read before any frame runs and the later
  // steps are measured by it.
  const int hold = s.timer(oScrs::kDriftTimer);
  EXPECT_GE(hold, 5);
  EXPECT_LE(hold, 105);
  EXPECT_NEAR(std::hypot(s.drift.vx, s.drift.vy), 1, 1e-5);
  frames(1);
  EXPECT_NEAR(s.xs, 0.4, 1e-9);
  // One frame of the hold has already passed, so hold - 1 more lands exactly on the change from
  // drifting to rising.
  frames(hold - 1);
  EXPECT_EQ(s.del, 1);
  EXPECT_FLOAT_EQ(s.drift.vy, -10);
  // A result above 0 shows the spark was still present when the rise began. The count afterwards
  // is needed because a run into the cap would also be above 0.
  EXPECT_EQ(lifetime<oScrs>(200) > 0, true);
  EXPECT_EQ(g().count<oScrs>(), 0);  // gone once out of the room
}

TEST_F(EffectsTest, BonusPickupAlternatesFramesAndFalls) {
  start();
  frames(1);
  oBonus& b = *g().create<oBonus>(640, 0, 0);
  // The first switch comes at frame 80 and the switch back 40 frames later. Over these 120 frames
  // the pickup falls 2 a frame, which gives y 240.
  frames(79);
  EXPECT_EQ(b.im, 0);
  frames(1);
  EXPECT_EQ(b.im, 1);
  frames(39);
  EXPECT_EQ(b.im, 1);
  frames(1);
  EXPECT_EQ(b.im, 0);
  EXPECT_FLOAT_EQ(b.y, 240);
}

TEST_F(EffectsTest, TwoPickupsTappedInOneFrameGiveTwoBalls) {
  start();
  frames(1);
  // Both pickups lie on the same spot, so one tap has to reach each of them. The spare balls go
  // from 2 to 4, with one text per pickup.
  g().create<oBonus>(640, 300, 0);
  g().create<oBonus>(640, 300, 0);
  tap(640, 302);
  frames(1);
  EXPECT_EQ(g().count<oBonus>(), 0);
  EXPECT_EQ(g().first<oSys>()->balsF, 4);
  ASSERT_EQ(g().count<oText>(), 2);
  EXPECT_EQ(g().first<oText>()->txt, "+1 ball");
}

TEST_F(EffectsTest, PickupFallingOutTakesABall) {
  start();
  frames(1);
  g().create<oBonus>(640, 700, 0);
  // At 2 a frame the pickup passes from 700 to beyond the 720 high stage well within these frames,
  // and the spare balls drop from 2 to 1.
  frames(30);
  EXPECT_EQ(g().count<oBonus>(), 0);
  EXPECT_EQ(g().first<oSys>()->balsF, 1);
  ASSERT_EQ(g().count<oText>(), 1);
  EXPECT_EQ(g().first<oText>()->txt, "-1 ball");
}

}  // namespace
