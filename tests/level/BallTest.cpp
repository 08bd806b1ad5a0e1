// The ball: launch conditions, speed rescale and limits, contacts, losing a ball.
#include <algorithm>
#include <cmath>

#include "StageFixture.h"
#include "engine/input/Input.h"
#include "level/boxes/oBox.h"
#include "level/effects/oBah.h"
#include "level/effects/oDrt.h"
#include "level/oBall.h"
#include "level/oCont.h"
#include "level/oSys.h"
#include "level/oWallL.h"
#include "level/oWallU.h"
#include "level/results/oWinScore.h"

namespace {

// Plays the ball in a headless stage and checks its launch, its speed, its contacts and its loss.
// Most contacts are injected for a set number of frames and not flown into, so the speed gained
// per contact frame can be counted exactly. A launch needs a box whose glow has faded, which is
// why startReady() clears the glow that the tests with a tap would otherwise wait for. ball()
// looks the ball up on each call, because a lost ball is replaced by a new object.
class BallTest : public StageFixture {
 protected:
  oBall& ball() { return *g().first<oBall>(); }
  oSys& sys() { return *g().first<oSys>(); }
  oBox& box() { return *g().first<oBox>(); }
  double speed() { return std::hypot(ball().vx(), ball().vy()); }
  /// Starts the stage with the box's glow already faded, so a tap may launch.
  void startReady() {
    start();
    frames(1);
    box().emerg = 0;
    box().al2 = 0;
  }
};

// The served ball rests just above the fourth field with its body switched off until the launch.
TEST_F(BallTest, FourthFieldServesTheBallInactive) {
  start();
  ASSERT_EQ(g().count<oBall>(), 1);
  EXPECT_FLOAT_EQ(ball().x, kFieldX[3] - 128);
  EXPECT_FLOAT_EQ(ball().y, kFieldY - 6);
  EXPECT_FALSE(ball().bodyActive());
  EXPECT_EQ(ball().ballStart, 0);
}

struct LaunchCase {
  const char* what;
  float tapY;
  double glow;
  bool removeBoxes;
  bool launches;
};

// A launch needs a tap above the ball, a box in the stage and no glow left on it. Each row spoils
// at most one of these, and a glow of 0.01 is already enough to refuse.
TEST_F(BallTest, LaunchConditions) {
  const LaunchCase cases[] = {
      {"tap above, glow faded", 300, 0, false, true},
      {"tap at the ball's height", kFieldY - 6, 0, false, false},
      {"tap below the ball", 700, 0, false, false},
      {"consulted box still glowing", 300, 0.01, false, false},
      {"no box left", 300, 0, true, false},
  };
  for (const LaunchCase& c : cases) {
    startReady();
    box().al2 = c.glow;
    // The box is changed first and destroyed last, since box() needs one to exist.
    if (c.removeBoxes) g().destroyAll(oBox::staticType());
    tap(700, c.tapY);
    frames(1);
    ASSERT_EQ(g().count<oBall>(), 1) << c.what;
    EXPECT_EQ(ball().ballStart, c.launches ? 1 : 0) << c.what;
    EXPECT_EQ(ball().bodyActive(), c.launches) << c.what;
  }
}

// The launch frame flies at 10 whatever the ball's own speed is. From the next frame the velocity
// is scaled to ballSpF, which starts at 8, and keeps its direction.
TEST_F(BallTest, LaunchFliesTenForOneFrameThenOwnSpeed) {
  startReady();
  const float bx = ball().x, by = ball().y;
  tap(bx + 300, by - 400);
  frames(1);
  EXPECT_NEAR(speed(), 10, 1e-3);
  EXPECT_NEAR(ball().vx() / speed(), 0.6, 1e-3);  // toward the tap: (300, -400) / 500
  EXPECT_NEAR(ball().vy() / speed(), -0.8, 1e-3);
  frames(1);
  EXPECT_NEAR(speed(), 8, 1e-3);
  frames(10);
  EXPECT_NEAR(speed(), 8, 1e-3);  // gravity never changes the flown speed
}

TEST_F(BallTest, ContactAddsSpeedFlownOneFrameBeforeTheLimit) {
  startReady();
  tap(ball().x, 300);
  frames(2);
  ball().ballSpF = 15;
  // One contact frame adds 0.1. The velocity is set before the limit is applied, so 15.1 is flown
  // once while ballSpF is already back at 15.
  g().injectContact(ball().id(), g().first<oWallU>()->id(), 1);
  frames(1);
  EXPECT_NEAR(speed(), 15.1, 1e-3);
  EXPECT_NEAR(ball().ballSpF, 15, 1e-9);
  frames(1);
  EXPECT_NEAR(speed(), 15, 1e-3);
  ball().ballSpF = 3;  // below the floor: flown once, then limited
  frames(1);
  EXPECT_NEAR(speed(), 3, 1e-3);
  EXPECT_NEAR(ball().ballSpF, 8, 1e-9);
}

TEST_F(BallTest, SeventyWallFramesReachTheTopSpeedAndFieldsAddNothing) {
  start();
  frames(1);
  ball().ballStart = 1;  // launched but held still: only the injected contacts count
  g().injectContact(ball().id(), g().first<oWallL>()->id(), 70);
  // 35 contact frames give 8 + 35 * 0.1 = 11.5, and all 70 give 15. The five spare frames after
  // that must add nothing.
  frames(35);
  EXPECT_NEAR(ball().ballSpF, 11.5, 1e-6);
  frames(40);
  EXPECT_NEAR(ball().ballSpF, 15, 1e-6);
  // Both values are set away from their expected ends: a field contact has to clear the counter,
  // yet leave a speed of 9 that is free to rise.
  sys().bonusTick = 7;
  ball().ballSpF = 9;
  g().injectContact(ball().id(), g().first<oCont>()->id(), 3);
  frames(3);
  EXPECT_NEAR(ball().ballSpF, 9, 1e-9);
  EXPECT_EQ(sys().bonusTick, 0);
}

// Each frame of contact counts, not each separate touch: two frames bring bonusTick to 2. The
// first also adds 0.1 to the speed and creates one burst.
TEST_F(BallTest, BoxContactFlashesCountsAndBursts) {
  start();
  frames(1);
  g().injectContact(ball().id(), box().id(), 2);
  frames(1);
  EXPECT_EQ(sys().bonusTick, 1);
  EXPECT_NEAR(sys().alBack, 0.15, 1e-9);  // 0.2, then the step's decay
  EXPECT_EQ(sys().colBack, engine::gfx::colours::yellow);
  EXPECT_EQ(g().count<oBah>(), 1);
  EXPECT_NEAR(ball().ballSpF, 8.1, 1e-9);
  EXPECT_EQ(ball().timer(oBall::kBoxContactTimer), 10);
  frames(1);
  EXPECT_EQ(sys().bonusTick, 2);
  EXPECT_EQ(sys().bonusX, 2);
}

TEST_F(BallTest, FadeInTakesTwoHundredFramesAndGatesTheNearBoxTest) {
  start({{"oBox", 496, 560}});  // 14 px above the ball's top edge
  EXPECT_EQ(ball().al, 0);
  // One frame short of the full fade. Until it is complete, blick stays 1 and the nearby box has
  // no effect on dirt.
  frames(199);
  EXPECT_LT(ball().al, 1);
  EXPECT_EQ(ball().blick, 1);
  EXPECT_EQ(ball().dirt, 0);  // no trail while fading in
  EXPECT_EQ(g().count<oDrt>(), 0);
  frames(1);
  EXPECT_NEAR(ball().al, 1, 1e-9);
  // The steps follow one another by a frame: full opacity at 200, dirt at 201, the first trail
  // piece by 202.
  frames(1);
  EXPECT_EQ(ball().dirt, 1);
  frames(1);
  EXPECT_GE(g().count<oDrt>(), 1);
}

TEST_F(BallTest, NoBoxNearbyMeansNoFlashOnceFadedIn) {
  start();
  // As long as the run with a near box needs to show its trail, so the zeros below are not just an
  // early look.
  frames(202);
  EXPECT_EQ(ball().blick, 0);
  EXPECT_EQ(ball().dirt, 0);
}

TEST_F(BallTest, LostBallCostsASpareAndServesAFreshOne) {
  startReady();
  box().al2 = 0.4;
  // Below the 720-pixel room, which counts as losing the ball. The new one appears at the same x,
  // but at y 650.
  ball().moveTo(300, 900);
  frames(1);
  ASSERT_EQ(g().count<oBall>(), 1);
  EXPECT_FLOAT_EQ(ball().x, 300);
  EXPECT_FLOAT_EQ(ball().y, 650);
  EXPECT_EQ(ball().ballStart, 0);
  EXPECT_EQ(ball().al, 0);
  EXPECT_EQ(sys().balsF, 1);
  EXPECT_EQ(sys().glitch, 1);
  EXPECT_NEAR(sys().alBack, 0.795, 1e-9);  // 0.8, fading slowly during the glitch
  EXPECT_EQ(sys().colBack, engine::gfx::colours::red);
  EXPECT_EQ(box().emerg, 1);
}

// The same id shows that the ball was not replaced, and both spares are still there.
TEST_F(BallTest, LeavingWhileAResultScreenShowsDoesNothing) {
  start();
  frames(1);
  g().create<oWinScore>(640, 360, -10);
  const auto id = ball().id();
  ball().moveTo(300, 900);
  frames(3);
  ASSERT_EQ(g().count<oBall>(), 1);
  EXPECT_EQ(ball().id(), id);
  EXPECT_EQ(sys().balsF, 2);
}

TEST_F(BallTest, BouncesOffAWallAtAGrazingAngleWithoutSliding) {
  start({{"oBox", 600, 100}});
  frames(1);
  box().emerg = 0;
  box().al2 = 0;
  // Nearly parallel to the left wall: the ball must come off it, not ride it.
  ball().moveTo(70, 600);
  // From (70, 600) this is 14 pixels left and 500 up, so at speed 8 only about 0.22 a frame goes
  // toward the wall.
  tap(40 + 16, 100);
  frames(1);
  for (int i = 0; i < 120; ++i) {
    frames(1);
    EXPECT_NEAR(speed(), std::clamp(ball().ballSpF, 8.0, 15.1), 0.2);
  }
  // The wall's face is at x 40 and the ball's radius is 15, with one pixel allowed for overlap.
  EXPECT_GT(ball().x, 40 + 15 - 1);  // never inside the wall
  EXPECT_GT(std::abs(ball().vx()), 0.05);  // still moving across, not sliding
}

}  // namespace
