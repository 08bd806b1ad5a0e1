// An inactive body is out of the simulation: it neither moves, nor collides, nor overlaps.
#include <gtest/gtest.h>

#include <vector>

#include "Bodies.h"

using namespace engine::physics;
using namespace physics_test;

// Both gravity and a velocity set beforehand must have no effect while the body is inactive. One
// step after it comes back, x is past 104, close to 100 + 5, so the velocity given before the
// pause has survived it.
TEST(Active, InactiveBodyKeepsStillAndMovesAgainWhenBack) {
  World w({0, 0.5f});
  const BodyId id = w.createBody(box(1, 100, 100, 20, 20, "dynamic"));
  w.setVelocity(id, {5, 0});
  w.setActive(id, false);
  EXPECT_FALSE(w.active(id));
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_FLOAT_EQ(w.position(id).x, 100);
  EXPECT_FLOAT_EQ(w.position(id).y, 100);
  w.setActive(id, true);
  EXPECT_TRUE(w.active(id));
  w.step();
  EXPECT_GT(w.position(id).x, 104);
  EXPECT_GT(w.position(id).y, 100);
}

TEST(Active, InactiveBodyNeitherTouchesNorOverlaps) {
  World w;
  const BodyId laser = w.createBody(sensor(box(1, 0, 0, 200, 4)));
  const BodyId target = w.createBody(box(2, 50, 0, 20, 20, "dynamic"));
  std::vector<OwnerId> found;
  w.step();
  // Asserted first so that the missing contact below can be put down to setActive and not to a
  // scene that never touched.
  ASSERT_TRUE(touched(w, 1, 2));
  w.overlapping(laser, found);
  ASSERT_EQ(found, std::vector<OwnerId>{2});

  w.setActive(target, false);
  w.step();
  EXPECT_FALSE(touched(w, 1, 2));
  w.overlapping(laser, found);
  EXPECT_TRUE(found.empty());
  // The inactive body must find nothing when it is the one asking, just as it must not be found by
  // others.
  w.overlapping(target, found);
  EXPECT_TRUE(found.empty());
  w.queryBounds({-100, -100, 100, 100}, found);
  EXPECT_EQ(found, std::vector<OwnerId>{1});

  w.setActive(target, true);
  w.step();
  EXPECT_TRUE(touched(w, 1, 2));
}

TEST(Active, BallFliesThroughAnInactiveWallAndStopsAtAnActiveOne) {
  for (bool wallActive : {false, true}) {
    World w;
    BodyDef wall = box(1, 200, 0, 20, 400);
    wall.active = wallActive;
    w.createBody(wall);
    const BodyId b = w.createBody(ball(2, 100, 0));
    w.setVelocity(b, {15, 0});
    // Without a wall the ball travels 20 * 15 = 300 px, to x = 400. The wall's near face is at
    // 190, so a ball of radius 10 turns back with its centre near 180, and x = 200 separates the
    // two outcomes.
    for (int i = 0; i < 20; ++i) w.step();
    EXPECT_EQ(w.position(b).x > 200, !wallActive) << "wall active " << wallActive;
  }
}
