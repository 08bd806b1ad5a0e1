// Pins (zero-length joints) and rods between bodies; joint handles die with their bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "Bodies.h"

using namespace engine::physics;
using namespace physics_test;

namespace {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Gives a joint something fixed to hold on to. With no outline, it cannot push against the box
// once a pin is removed.
BodyDef nail(OwnerId owner, float x, float y) {
  BodyDef d;
  d.owner = owner;
  d.x = x;
  d.y = y;
  d.shape.kind = engine::gfx::ShapeKind::None;  // a nail must not collide with its released box
  d.settings.type = "static";
  return d;
}

// A 60×20 dynamic box under gravity, pinned at both top corners.
struct PinnedBox : ::testing::Test {
  // Members initialise in declaration order, so the world must come before the bodies and the
  // bodies before the joints that use their ids.
  World w{{0, 0.5f}};
  BodyId crate = w.createBody(box(1, 300, 200, 60, 20, "dynamic"));
  BodyId leftNail = w.createBody(nail(2, 270, 190));
  BodyId rightNail = w.createBody(nail(3, 330, 190));
  // The box spans x 270 to 330 and y 190 to 210, so each nail sits exactly on a top corner.
  // Passing the same world point for both anchors gives a joint of length zero, which is a pin.
  JointId left = w.createDistanceJoint(crate, leftNail, {270, 190}, {270, 190});
  JointId right = w.createDistanceJoint(crate, rightNail, {330, 190}, {330, 190});

  void run(int frames) {
    for (int i = 0; i < frames; ++i) w.step();
  }
};

}  // namespace

TEST_F(PinnedBox, HoldsStillAtThePinnedPoints) {
  ASSERT_TRUE(w.validJoint(left));
  ASSERT_TRUE(w.validJoint(right));
  run(180);
  EXPECT_NEAR(w.position(crate).x, 300, 0.5);
  EXPECT_NEAR(w.position(crate).y, 200, 0.5);
  EXPECT_NEAR(w.angle(crate), 0, 0.5);
  EXPECT_LT(length(w.velocity(crate)), 0.01);  // no jitter
}

TEST_F(PinnedBox, SwingsAboutTheRemainingPin) {
  run(30);
  w.destroyJoint(left);
  EXPECT_FALSE(w.validJoint(left));
  EXPECT_TRUE(w.validJoint(right));
  // About 31.6 px, the hypotenuse of 30 and 10 from the box's centre to its corner. A pin lets the
  // box turn but must keep this distance constant, so it is checked on each step below.
  const float radius = distance(w.position(crate), {330, 190});
  float largestTurn = 0;
  for (int i = 0; i < 120; ++i) {
    w.step();
    EXPECT_NEAR(distance(w.position(crate), {330, 190}), radius, 0.5) << i;
    largestTurn = std::max(largestTurn, std::abs(w.angle(crate)));
  }
  EXPECT_GT(largestTurn, 45);
  // On the remaining pin the centre can sink to about 190 + 31.6 = 221.6, whereas 120 steps of
  // free fall would cover thousands of pixels.
  EXPECT_LT(w.position(crate).y, 260);  // hanging, not falling
}

TEST_F(PinnedBox, FallsWhenBothPinsAreGone) {
  run(30);
  w.destroyJoint(left);
  w.destroyJoint(right);
  w.destroyJoint(right);  // already gone: nothing happens
  run(60);
  // The formula gives 915 px, so the limit of 800 leaves room for whatever small motion the
  // release starts with.
  EXPECT_GT(w.position(crate).y, 200 + 800);  // about 0.5 * 60 * 61 / 2 px of free fall
  EXPECT_NEAR(w.position(crate).x, 300, 0.5);
}

TEST_F(PinnedBox, DestroyingTheBoxInvalidatesBothJoints) {
  run(10);
  w.destroyBody(crate);
  EXPECT_FALSE(w.validJoint(left));
  EXPECT_FALSE(w.validJoint(right));
  // The joint went with the box, so its old handle must be accepted here without disturbing the
  // nails counted below.
  w.destroyJoint(left);
  run(10);
  EXPECT_TRUE(w.valid(leftNail));
  EXPECT_TRUE(w.valid(rightNail));
  EXPECT_EQ(w.bodyCount(), 2);
}

// The joint must also die when the static body at its other end is destroyed, leaving the box to
// swing from the right pin.
TEST_F(PinnedBox, DestroyingANailReleasesItsSide) {
  w.destroyBody(leftNail);
  EXPECT_FALSE(w.validJoint(left));
  EXPECT_TRUE(w.validJoint(right));
  float largestTurn = 0;
  for (int i = 0; i < 120; ++i) {
    w.step();
    largestTurn = std::max(largestTurn, std::abs(w.angle(crate)));
  }
  EXPECT_GT(largestTurn, 45);
  // A new joint never takes over the stale handle.
  const JointId again = w.createDistanceJoint(crate, rightNail, {330, 190}, {330, 190});
  EXPECT_NE(again, left);
  EXPECT_FALSE(w.validJoint(left));
}

TEST(Joints, SeparatedAnchorsMakeARigidRod) {
  World w({0, 0.5f});
  const BodyId anchor = w.createBody(box(1, 0, 0, 4, 4));
  const BodyId bob = w.createBody(circle(2, 100, 0, 5));
  // No length is passed: the rod's 100 px come from the distance between the two anchors at
  // creation.
  ASSERT_NE(w.createDistanceJoint(anchor, bob, {0, 0}, {100, 0}), kNoJoint);
  for (int i = 0; i < 120; ++i) {
    w.step();
    EXPECT_NEAR(distance(w.position(bob), {0, 0}), 100, 0.5) << i;
  }
  // This samples a single instant of the swing, so changing the step count or the gravity changes
  // the phase it sees.
  EXPECT_GT(w.position(bob).y, 50);  // it swung down
}

TEST(Joints, JoinedBodiesDoNotCollide) {
  World w;
  const BodyId a = w.createBody(box(1, 0, 0, 40, 40, "dynamic"));
  const BodyId b = w.createBody(box(2, 10, 0, 40, 40, "dynamic"));
  // The boxes are 40 px wide with centres 10 px apart, so they overlap deeply and would be
  // reported as touching if they were not joined.
  w.createDistanceJoint(a, b, {5, 0}, {5, 0});
  w.step();
  EXPECT_FALSE(touched(w, 1, 2));
}

TEST(Joints, BadBodiesMakeNoJoint) {
  World w;
  const BodyId a = w.createBody(box(1, 0, 0, 10, 10, "dynamic"));
  const BodyId gone = w.createBody(box(2, 0, 0, 10, 10));
  w.destroyBody(gone);
  // Three refusals: a body joined to itself, a body already destroyed, and a missing body in the
  // first position.
  EXPECT_EQ(w.createDistanceJoint(a, a, {0, 0}, {0, 0}), kNoJoint);
  EXPECT_EQ(w.createDistanceJoint(a, gone, {0, 0}, {0, 0}), kNoJoint);
  EXPECT_EQ(w.createDistanceJoint(kNoBody, a, {0, 0}, {0, 0}), kNoJoint);
  EXPECT_FALSE(w.validJoint(kNoJoint));
  w.destroyJoint(kNoJoint);
  w.destroyJoint(12345);
}
