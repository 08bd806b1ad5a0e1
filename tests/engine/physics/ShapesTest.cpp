// Outlines are scaled about the body origin; bounds and point tests follow the body.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Bodies.h"

using namespace engine::physics;
using namespace physics_test;
using engine::gfx::CollisionShape;
using engine::gfx::ShapeKind;

// One row of the table below. The name serves both in failure messages and, once cleaned up, as
// the generated test's name. The outline is given before scaling, and the expected edges run left,
// top, right, bottom.
struct ShapeCase {
  const char* name;
  CollisionShape shape;
  float xscale, yscale;
  Aabb expected;  // relative to the body at (0, 0)
};

class ShapeBounds : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeBounds, MatchScaledOutlineActiveOrNot) {
  const ShapeCase& c = GetParam();
  // Bounds must be the same for an inactive body, even though it is out of the simulation.
  for (bool active : {true, false}) {
    World w;
    BodyDef d;
    // Placed away from the origin so that bounds returned relative to the body, and not in world
    // coordinates, would fail.
    d.x = 300;
    d.y = 200;
    d.shape = c.shape;
    d.xscale = c.xscale;
    d.yscale = c.yscale;
    d.active = active;
    const Aabb b = w.bounds(w.createBody(d));
    EXPECT_NEAR(b.left, 300 + c.expected.left, 0.01) << c.name << " active " << active;
    EXPECT_NEAR(b.top, 200 + c.expected.top, 0.01) << c.name << " active " << active;
    EXPECT_NEAR(b.right, 300 + c.expected.right, 0.01) << c.name << " active " << active;
    EXPECT_NEAR(b.bottom, 200 + c.expected.bottom, 0.01) << c.name << " active " << active;
  }
}

CollisionShape boxShape(float l, float t, float r, float b) { return {ShapeKind::Box, l, t, r, b}; }
// The zeros fill the box edges, which come first in the aggregate. The centre and radius follow,
// then the polygon's points, so a new field in CollisionShape must not be inserted between them.
CollisionShape circleShape(float cx, float cy, float r) { return {ShapeKind::Circle, 0, 0, 0, 0, cx, cy, r}; }
CollisionShape polygonShape(std::vector<float> pts) { return {ShapeKind::Polygon, 0, 0, 0, 0, 0, 0, 0, pts}; }

// Scaling applies to offsets as well as sizes: the circle at (5, 5) with radius 10, doubled, has
// centre (10, 10) and radius 20, hence -10 to 30. Mirroring turns x 0..20 into -20..0 with left
// still the smaller edge. Points on one line enclose no area, and the expected result is a strip 1
// px thick, half a pixel to each side.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeBounds,
    ::testing::Values(
        ShapeCase{"box", boxShape(-20, -10, 20, 10), 1, 1, {-20, -10, 20, 10}},
        ShapeCase{"off-centre box scaled", boxShape(0, 0, 20, 10), 2, 3, {0, 0, 40, 30}},
        ShapeCase{"mirrored box", boxShape(0, 0, 20, 10), -1, 1, {-20, 0, 0, 10}},
        ShapeCase{"circle", circleShape(5, 0, 10), 1, 1, {-5, -10, 15, 10}},
        ShapeCase{"scaled circle", circleShape(5, 5, 10), 2, 2, {-10, -10, 30, 30}},
        ShapeCase{"triangle", polygonShape({0, 0, 30, 0, 0, 20}), 1, 1, {0, 0, 30, 20}},
        ShapeCase{"clockwise triangle scaled", polygonShape({0, 0, 0, 20, 30, 0}), 2, 0.5f, {0, 0, 60, 10}},
        ShapeCase{"collinear polygon", polygonShape({0, 0, 10, 0, 20, 0}), 1, 1, {0, -0.5f, 20, 0.5f}},
        ShapeCase{"no outline", CollisionShape{ShapeKind::None}, 1, 1, {0, 0, 0, 0}}),
    [](const auto& info) {
      // GoogleTest accepts just letters, digits and underscores in these names, so "off-centre box
      // scaled" becomes off_centre_box_scaled. Names must still differ after the replacement,
      // because duplicates are rejected.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Shapes, BoundsFollowMovesOfAnInactiveBody) {
  World w;
  BodyDef d = box(1, 0, 0, 40, 20);
  d.active = false;
  const BodyId id = w.createBody(d);
  w.setPosition(id, {500, 100});
  w.setAngle(id, 90);
  const Aabb b = w.bounds(id);
  // A quarter turn swaps the sides: the 40×20 box becomes 20 wide and 40 high around (500, 100).
  EXPECT_NEAR(b.left, 490, 0.01);
  EXPECT_NEAR(b.right, 510, 0.01);
  EXPECT_NEAR(b.top, 80, 0.01);
  EXPECT_NEAR(b.bottom, 120, 0.01);
}

TEST(Shapes, ContainsPointFollowsRotation) {
  World w;
  const BodyId id = w.createBody(box(1, 100, 100, 80, 10));
  // The box covers x 60 to 140 and y 95 to 105, so the first point is inside and the second is
  // not. After the quarter turn the answers swap.
  EXPECT_TRUE(w.containsPoint(id, {135, 100}));
  EXPECT_FALSE(w.containsPoint(id, {100, 135}));
  w.setAngle(id, 90);
  EXPECT_FALSE(w.containsPoint(id, {135, 100}));
  EXPECT_TRUE(w.containsPoint(id, {100, 135}));
  const BodyId round = w.createBody(circle(2, 300, 300, 20));
  EXPECT_TRUE(w.containsPoint(round, {310, 310}));
  // The point is about 25.5 px from the centre, beyond the radius of 20; (310, 310) is about 14.1
  // px away.
  EXPECT_FALSE(w.containsPoint(round, {318, 318}));  // inside the box, outside the circle
}
