// The ball (elastic, frictionless bullet circle) against a static wall: no tunnelling,
// speed kept, mirror reflection, and no dead grazing bounce that leaves it sliding.
#include <gtest/gtest.h>

#include <cmath>

#include "Bodies.h"
#include "engine/physics/Units.h"

using namespace engine::physics;
using namespace physics_test;

namespace {

constexpr float kSpeed = 15;
constexpr float kRadius = 10;
constexpr float kHalfThickness = 10;  // a 20 px wall

struct Shot {
  float wallAngle;  // game degrees
  float incidence;  // degrees from the wall's normal
};

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 add(Vec2 a, Vec2 b, float k) { return {a.x + b.x * k, a.y + b.y * k}; }

struct Flight {
  float minGap = 1e9f;  // closest the ball's edge came to the wall's face (negative: inside)
  Vec2 finalVelocity;
  float finalDistance = 0;  // ball centre from the face
  bool bounced = false;
};

Flight fly(const Shot& shot) {
  World w;
  const Vec2 centre{640, 360};
  BodyDef wall = box(1, centre.x, centre.y, 2 * kHalfThickness, 4000);
  wall.angle = shot.wallAngle;
  w.createBody(wall);
  // The wall's local x axis on screen, and its long side.
  const float a = shot.wallAngle * kPi / 180;
  const Vec2 normal{-std::cos(a), std::sin(a)};  // the face the ball comes from
  const Vec2 tangent{std::sin(a), std::cos(a)};
  const float i = shot.incidence * kPi / 180;
  const Vec2 dir = add(Vec2{-normal.x * std::cos(i), -normal.y * std::cos(i)}, tangent, std::sin(i));
  // Start so that the ball meets the middle of the wall, close in for grazing shots.
  const float approach = std::min(180.0f, 300.0f / std::max(std::abs(std::tan(i)), 1e-3f));
  const float startGap = kHalfThickness + kRadius + approach;
  const Vec2 start = add(add(centre, normal, startGap), tangent, -approach * std::tan(i));
  const BodyId b = w.createBody(ball(2, start.x, start.y, kRadius));
  w.setVelocity(b, {dir.x * kSpeed, dir.y * kSpeed});

  Flight f;
  for (int frame = 0, after = 0; frame < 2000 && after < 15; ++frame) {
    w.step();
    const Vec2 p = w.position(b);
    const float distance = dot(Vec2{p.x - centre.x, p.y - centre.y}, normal) - kHalfThickness;
    f.minGap = std::min(f.minGap, distance - kRadius);
    f.bounced = f.bounced || dot(w.velocity(b), normal) > 0;
    after += f.bounced;
    f.finalDistance = distance;
  }
  f.finalVelocity = w.velocity(b);
  return f;
}

}  // namespace

TEST(Bounce, BallNeverTunnelsAndReflectsCleanlyAtEveryAngle) {
  for (float wallAngle : {0.0f, 30.0f, 90.0f, 135.0f, -60.0f}) {
    for (float incidence :
         {-89.0f, -85.0f, -75.0f, -60.0f, -45.0f, -20.0f, 0.0f, 10.0f, 33.0f, 50.0f, 70.0f, 80.0f, 87.0f, 88.0f, 89.0f}) {
      const Shot shot{wallAngle, incidence};
      const Flight f = fly(shot);
      const float a = wallAngle * kPi / 180;
      const float i = incidence * kPi / 180;
      const Vec2 normal{-std::cos(a), std::sin(a)};
      const Vec2 tangent{std::sin(a), std::cos(a)};
      const std::string where = "wall " + std::to_string(wallAngle) + " incidence " + std::to_string(incidence);
      ASSERT_TRUE(f.bounced) << where;
      EXPECT_GT(f.minGap, -1.0f) << where;  // at most Box2D's slop and skin inside the face
      EXPECT_NEAR(length(f.finalVelocity), kSpeed, 0.01f * kSpeed) << where;
      // Mirror image: the normal part turned round, the tangential part kept.
      EXPECT_NEAR(dot(f.finalVelocity, normal), kSpeed * std::cos(i), 0.02f * kSpeed) << where;
      EXPECT_NEAR(dot(f.finalVelocity, tangent), kSpeed * std::sin(i), 0.02f * kSpeed) << where;
      // Leaving the wall, not sliding along it.
      EXPECT_GT(f.finalDistance, kRadius + 10 * kSpeed * std::cos(i) * 0.9f) << where;
    }
  }
}

TEST(Bounce, RepeatsExactly) {
  const Flight a = fly({30, 45});
  const Flight b = fly({30, 45});
  EXPECT_EQ(a.finalVelocity.x, b.finalVelocity.x);
  EXPECT_EQ(a.finalVelocity.y, b.finalVelocity.y);
  EXPECT_EQ(a.finalDistance, b.finalDistance);
}
