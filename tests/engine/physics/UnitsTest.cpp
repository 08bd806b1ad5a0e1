// The world speaks pixels, degrees counter-clockwise on a y-down screen and pixels per frame.
#include <gtest/gtest.h>

#include "Bodies.h"
#include "engine/physics/Units.h"

using namespace engine::physics;
using namespace physics_test;

// A position in pixels and an angle in degrees, used as one parameter of the round trip.
struct Pose {
  float x, y, angle;
};

class PoseRoundTrip : public ::testing::TestWithParam<Pose> {};

// Takes the same pose through two routes, the body definition and then the setters on a body
// created at the origin, so a conversion applied in one route but not the other is caught.
TEST_P(PoseRoundTrip, CreateAndSetReadBackTheSameValues) {
  const Pose p = GetParam();
  World w;
  BodyDef d = box(1, p.x, p.y, 40, 20, "dynamic");
  d.angle = p.angle;
  const BodyId id = w.createBody(d);
  EXPECT_NEAR(w.position(id).x, p.x, 1e-3);
  EXPECT_NEAR(w.position(id).y, p.y, 1e-3);
  EXPECT_NEAR(w.angle(id), p.angle, 1e-3);

  const BodyId other = w.createBody(box(2, 0, 0, 40, 20, "dynamic"));
  w.setPosition(other, {p.x, p.y});
  w.setAngle(other, p.angle);
  // Divided by 100 to turn screen positions into modest speeds, such as 12.8 px per frame for x =
  // 1280.
  w.setVelocity(other, {p.x / 100, -p.y / 100});
  EXPECT_NEAR(w.position(other).x, p.x, 1e-3);
  EXPECT_NEAR(w.position(other).y, p.y, 1e-3);
  EXPECT_NEAR(w.angle(other), p.angle, 1e-3);
  EXPECT_NEAR(w.velocity(other).x, p.x / 100, 1e-4);
  EXPECT_NEAR(w.velocity(other).y, -p.y / 100, 1e-4);
}

// 179 stops short of the half turn, where 180 and -180 describe the same pose and a plain
// comparison could fail.
INSTANTIATE_TEST_SUITE_P(Units, PoseRoundTrip,
                         ::testing::Values(Pose{0, 0, 0}, Pose{640, 360, 45}, Pose{-120.5f, 7.25f, -30},
                                           Pose{1280, 720, 179}, Pose{3.0f, -999.0f, 90}));

TEST(Units, ScaleIsFiftyPixelsPerMetre) {
  EXPECT_FLOAT_EQ(toMetres(50), 1);
  EXPECT_FLOAT_EQ(toPixels(toMetres(123.0f)), 123.0f);
  EXPECT_FLOAT_EQ(toMetresPerSecond(10), 12);  // 10 px/frame * 60 / 50
  EXPECT_FLOAT_EQ(toPixelsPerFrame(toMetresPerSecond(7.5f)), 7.5f);
  // The sign flips because positive game degrees turn counter-clockwise on screen, while with y
  // pointing down a positive mathematical angle turns clockwise.
  EXPECT_NEAR(toRadians(90), -kPi / 2, 1e-6);
}

TEST(Units, CounterClockwiseOnScreenTurnsTheRightEndUp) {
  World w;
  BodyDef d;  // a 100 px rod running right from the origin
  d.x = 200;
  d.y = 200;
  // The rod extends to one side of the origin on purpose. With the wrong sign of rotation it would
  // span y 200 to 300; a centred rod would look the same either way.
  d.shape = {engine::gfx::ShapeKind::Box, 0, -1, 100, 1};
  d.angle = 90;
  const Aabb b = w.bounds(w.createBody(d));
  EXPECT_NEAR(b.top, 100, 0.01);  // the rod now points up the screen
  EXPECT_NEAR(b.bottom, 200, 0.01);
  EXPECT_NEAR(b.left, 199, 0.01);
  EXPECT_NEAR(b.right, 201, 0.01);
}

// Wraps the velocity, in pixels per frame, that one run of the steady motion test uses.
struct Motion {
  Vec2 v;
};

class SteadyMotion : public ::testing::TestWithParam<Motion> {};

TEST_P(SteadyMotion, AdvancesItsVelocityInPixelsEveryStep) {
  World w;
  const Vec2 v = GetParam().v;
  const BodyId id = w.createBody(box(1, 100, 100, 20, 20, "dynamic"));
  w.setVelocity(id, v);
  for (int frame = 1; frame <= 30; ++frame) {
    w.step();
    // Compared with the start position on each frame, not with the previous frame, so small errors
    // that build up over the 30 steps are caught too.
    EXPECT_NEAR(w.position(id).x, 100 + v.x * frame, 1e-2) << frame;
    EXPECT_NEAR(w.position(id).y, 100 + v.y * frame, 1e-2) << frame;
  }
  EXPECT_NEAR(w.velocity(id).x, v.x, 1e-4);
  EXPECT_NEAR(w.velocity(id).y, v.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Units, SteadyMotion,
                         ::testing::Values(Motion{{10, 0}}, Motion{{0, -10}}, Motion{{-3.5f, 7}}, Motion{{15, 15}}));

// Three bodies 100 px apart, so they cannot touch: one falls, one is static, and one is dynamic
// with its gravity scaled to zero.
TEST(Units, GravityIsPixelsPerFrameSquared) {
  World w({0, 0.5f});
  const BodyId falling = w.createBody(box(1, 0, 0, 20, 20, "dynamic"));
  const BodyId wall = w.createBody(box(2, 100, 0, 20, 20, "static"));
  BodyDef floating = box(3, 200, 0, 20, 20, "dynamic");
  floating.settings.gravityScale = 0;
  const BodyId still = w.createBody(floating);
  w.step();
  EXPECT_NEAR(w.velocity(falling).y, 0.5, 1e-4);
  EXPECT_NEAR(w.position(falling).y, 0.5, 1e-3);  // semi-implicit: velocity first
  w.step();
  EXPECT_NEAR(w.velocity(falling).y, 1.0, 1e-4);
  // The second step raises the velocity to 1.0 and then moves by it: 0.5 + 1.0 = 1.5. Moving
  // before updating the velocity would give 0 and then 0.5.
  EXPECT_NEAR(w.position(falling).y, 1.5, 1e-3);
  EXPECT_EQ(w.position(wall).y, 0);
  EXPECT_EQ(w.position(still).y, 0);
}

TEST(Units, KinematicBodyFollowsItsVelocityAndIgnoresGravity) {
  World w({0, 1});
  const BodyId id = w.createBody(box(1, 0, 0, 20, 20, "kinematic"));
  w.setVelocity(id, {4, 0});
  for (int i = 0; i < 10; ++i) w.step();
  // Ten steps of 4 px. Under this gravity a dynamic body would also have dropped 1 * 10 * 11 / 2 =
  // 55 px, which the y check rules out.
  EXPECT_NEAR(w.position(id).x, 40, 1e-2);
  EXPECT_NEAR(w.position(id).y, 0, 1e-4);
}
