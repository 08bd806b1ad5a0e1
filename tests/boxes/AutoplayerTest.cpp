// The autoplayer plays a stage in progress through the pointer, and only then.
#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "engine/input/Input.h"
#include "level/boxes/oBoxParent.h"
#include "level/oBall.h"
#include "level/oCont.h"
#include "level/oSys.h"
#include "level/results/oLoseScore.h"

namespace {

class Autoplay : public BoxFixture {};

TEST_F(Autoplay, LaunchesOnceTheGlowHasFadedAndCatchesTheBall) {
  start({{"oBox", 300, 150}, {"oBox", 700, 150}, {"oBox", 900, 250}});
  g().setAutoplay(true);
  const oBall* ball = g().first<oBall>();
  // The consulted box glows for at most 220 frames; no launch before it has faded.
  const int launched = runUntil([&] { return g().first<oBall>()->ballStart == 1; }, 400);
  ASSERT_GT(launched, 0);
  EXPECT_LE(g().first<oBoxParent>()->al2, 0);
  ASSERT_EQ(ball, g().first<oBall>());
  // Every fall onto the fields is caught: no ball is lost for a good while.
  int caught = 0;
  bool wasFalling = false;
  for (int f = 0; f < 3000 && g().exists<oBoxParent>(); ++f) {
    frames(1);
    const oBall* b = g().first<oBall>();
    ASSERT_EQ(b, ball) << "ball lost at frame " << g().frame();
    const bool falling = b->vy() > 0 && b->y > 560;
    if (wasFalling && b->vy() < 0) ++caught;
    wasFalling = falling;
  }
  EXPECT_GT(caught, 0);
  EXPECT_EQ(g().first<oSys>()->balsF, 2);
}

TEST_F(Autoplay, LeavesTheResultScreenAlone) {
  start({{"oBox", 300, 150}});
  make<oLoseScore>(640, 360, -10);
  g().setAutoplay(true);
  for (int f = 0; f < 400; ++f) {
    frames(1);
    ASSERT_FALSE(g().input().held());
    ASSERT_FALSE(g().input().released());
  }
  EXPECT_EQ(g().first<oBall>()->ballStart, 0);
}

TEST_F(Autoplay, DoesNothingOutsideAStage) {
  start();
  g().gotoRoom("rmOther");
  frames(1);
  g().setAutoplay(true);
  for (int f = 0; f < 60; ++f) {
    frames(1);
    ASSERT_FALSE(g().input().held());
    ASSERT_FALSE(g().input().gestures().tap);
  }
}

}  // namespace
