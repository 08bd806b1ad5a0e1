// touching() lists every pair of owners in contact during the last step, once each.
#include <gtest/gtest.h>

#include <cmath>

#include "Bodies.h"

using namespace engine::physics;
using namespace physics_test;

TEST(Contacts, SensorReportedOnEveryFrameOfOverlapAndNeverOutside) {
  World w;
  // Box2D updates contacts at the start of a step, so a step reports the overlap of the
  // positions it started from. Positions never land within a pixel of touching.
  const BodyId beam = w.createBody(sensor(box(9, -98, 0, 20, 20, "dynamic")));
  w.createBody(box(4, 0, 0, 20, 20));
  w.setVelocity(beam, {4, 0});
  int reported = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float startX = w.position(beam).x;
    w.step();
    const bool overlaps = std::abs(startX) < 20;
    EXPECT_EQ(touched(w, 4, 9), overlaps) << "frame " << frame << " from x " << startX;
    reported += overlaps;
  }
  EXPECT_EQ(reported, 10);  // starts at -18, -14, ..., 18
}

TEST(Contacts, RestingBodyTouchesEveryFrameUntilLifted) {
  World w({0, 0.3f});
  w.createBody(box(1, 0, 100, 400, 20));
  const BodyId crate = w.createBody(box(2, 0, 60, 20, 20, "dynamic"));
  int firstTouch = -1;
  for (int frame = 0; frame < 120; ++frame) {
    w.step();
    if (firstTouch < 0 && touched(w, 1, 2)) firstTouch = frame;
    if (firstTouch >= 0) {
      EXPECT_TRUE(touched(w, 1, 2)) << frame;  // including after it falls asleep
    }
  }
  ASSERT_GE(firstTouch, 0);
  w.setPosition(crate, {0, -300});
  w.setVelocity(crate, {0, 0});
  for (int frame = 0; frame < 10; ++frame) {
    w.step();
    EXPECT_FALSE(touched(w, 1, 2)) << frame;
  }
}

TEST(Contacts, PairsAreSortedOnceEachWithTheSmallerOwnerFirst) {
  World w;
  // A crowd of overlapping bodies: every pair at once, except static with kinematic,
  // which Box2D never puts in contact (one side must be dynamic).
  w.createBody(sensor(box(30, 0, 0, 50, 50)));
  w.createBody(sensor(box(10, 5, 0, 50, 50, "dynamic")));
  w.createBody(box(20, 0, 5, 50, 50, "kinematic"));
  BodyDef twoBodies = sensor(box(40, 0, 0, 10, 10, "dynamic"));
  w.createBody(twoBodies);
  w.createBody(twoBodies);  // the same owner twice: touches others once, never itself
  w.step();
  const std::vector<std::pair<OwnerId, OwnerId>> expected = {{10, 20}, {10, 30}, {10, 40}, {20, 40},
                                                             {30, 40}};
  EXPECT_EQ(w.touching(), expected);
}

TEST(Contacts, FilterBitsKeepCategoriesApart) {
  World w;
  BodyDef a = sensor(box(1, 0, 0, 20, 20, "dynamic"));
  a.settings.category = 0x2;
  a.settings.mask = 0x1;
  BodyDef b = box(2, 5, 0, 20, 20, "dynamic");
  b.settings.category = 0x4;
  w.createBody(a);
  w.createBody(b);
  w.createBody(box(3, -5, 0, 20, 20));
  w.step();
  EXPECT_FALSE(touched(w, 1, 2));
  EXPECT_TRUE(touched(w, 1, 3));
}

TEST(Contacts, FastBallGlancingOffACornerIsReported) {
  // A bullet clips the corner of a small box between two steps; whatever the contact
  // did inside the step, the frame must report it.
  int hits = 0;
  for (float offset = 0; offset < 18; offset += 1.5f) {
    World w;
    w.createBody(box(1, 200, 200, 20, 20));
    const BodyId b = w.createBody(ball(2, 100, 200 - 10 - 10 - 8 + offset, 10));
    w.setVelocity(b, {30, 3});
    int frames = 0;
    for (int frame = 0; frame < 20; ++frame) {
      w.step();
      frames += touched(w, 1, 2);
    }
    const Vec2 v = w.velocity(b);
    const bool deflected = v.x < 29.9f || v.y < 2.9f;
    hits += deflected;
    EXPECT_EQ(frames >= 1, deflected) << "offset " << offset;
  }
  EXPECT_GT(hits, 0);  // the sweep does reach the corner
}

TEST(Contacts, BothWallsOfACornerHitWithinOneStepAreReported) {
  // Two hits in one step: the first contact begins and ends inside the step.
  int cases = 0;
  for (float d = 0; d < 30; d += 0.5f) {
    World w;
    w.createBody(box(1, 310, 0, 20, 1000));  // face at x = 300
    w.createBody(box(3, 0, 310, 1000, 20));  // face at y = 300
    const BodyId b = w.createBody(ball(2, 200, 200 + d, 10));
    w.setVelocity(b, {30, 30});
    bool wall = false, floor = false;
    for (int frame = 0; frame < 10; ++frame) {
      w.step();
      wall = wall || touched(w, 1, 2);
      floor = floor || touched(w, 2, 3);
    }
    ASSERT_LT(w.velocity(b).x, 0) << d;
    ASSERT_LT(w.velocity(b).y, 0) << d;
    EXPECT_TRUE(wall) << d;
    EXPECT_TRUE(floor) << d;
    ++cases;
  }
}
