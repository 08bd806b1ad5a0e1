// overlapping(): broad phase, then an exact shape test; queryBounds(): broad phase only.
#include <gtest/gtest.h>

#include <vector>

#include "Bodies.h"

using namespace engine::physics;
using namespace physics_test;

namespace {

using Owners = std::vector<OwnerId>;

// A row of static boxes with a horizontal laser sensor along it, as a laser box fires.
struct LaserRow : ::testing::Test {
  World w;
  BodyId laser = w.createBody(sensor(box(100, 640, 200, 1280, 4, "kinematic")));
  Owners found{999};  // overwritten, not appended to

  void SetUp() override {
    for (int i = 0; i < 5; ++i) w.createBody(box(1 + i, 100 + 250 * i, 210, 40, 40));  // on the beam
    for (int i = 0; i < 5; ++i) w.createBody(box(11 + i, 100 + 250 * i, 400, 40, 40));  // well below it
    w.createBody(box(20, 640, 240, 40, 40));  // its top edge 18 px below the beam
  }
};

}  // namespace

TEST_F(LaserRow, FindsTheBoxesOnTheBeamOnly) {
  w.overlapping(laser, found);
  EXPECT_EQ(found, (Owners{1, 2, 3, 4, 5}));
}

TEST_F(LaserRow, StaticBoxSeesTheSensorWithoutAnyStep) {
  const BodyId first = w.createBody(box(30, 100, 190, 20, 20));  // static, overlapping box 1
  w.overlapping(first, found);
  EXPECT_EQ(found, (Owners{1, 100}));
}

TEST_F(LaserRow, SensorsOverlapSensors) {
  const BodyId blast = w.createBody(sensor(circle(50, 740, 180, 25, "static")));
  w.overlapping(blast, found);
  EXPECT_EQ(found, (Owners{100}));
  w.overlapping(laser, found);
  EXPECT_EQ(found, (Owners{1, 2, 3, 4, 5, 50}));
}

TEST_F(LaserRow, ThousandFarBodiesChangeNothing) {
  for (int i = 0; i < 1000; ++i) w.createBody(box(1000 + i, 5000 + (i % 40) * 50, 5000 + (i / 40) * 50, 40, 40));
  w.step();
  w.overlapping(laser, found);
  EXPECT_EQ(found, (Owners{1, 2, 3, 4, 5}));
}

TEST_F(LaserRow, MovedBodiesAreFoundWhereTheyAreNow) {
  const BodyId far = w.createBody(box(40, 3000, 3000, 20, 20, "dynamic"));
  w.setPosition(far, {700, 200});  // no step in between
  w.overlapping(laser, found);
  EXPECT_EQ(found, (Owners{1, 2, 3, 4, 5, 40}));
  w.overlapping(far, found);
  EXPECT_EQ(found, (Owners{100}));
}

TEST(Overlap, ExactShapesDecideNotBoundingBoxes) {
  World w;
  const BodyId round = w.createBody(sensor(circle(1, 0, 0, 20, "static")));
  w.createBody(box(2, 26, 26, 20, 20));  // boxes meet, the circle misses the corner
  w.createBody(box(3, 20, 20, 20, 20));  // the corner dips into the circle
  Owners found;
  w.overlapping(round, found);
  EXPECT_EQ(found, (Owners{3}));
  w.queryBounds(w.bounds(round), found);
  EXPECT_EQ(found, (Owners{1, 2, 3}));
}

TEST(Overlap, QueryBoundsUsesTheBodiesOwnBoxes) {
  World w;
  w.createBody(box(1, 0, 0, 20, 20));
  w.createBody(box(2, 33, 0, 20, 20));  // 3 px clear of the rectangle: inside Box2D's fattened box
  Owners found;
  w.queryBounds({-5, -5, 20, 5}, found);
  EXPECT_EQ(found, (Owners{1}));
  w.queryBounds({20, 5, -5, -5}, found);  // corners given the other way round
  EXPECT_EQ(found, (Owners{1}));
}

TEST(Overlap, EachOwnerOnceAndNeverTheBodyItself) {
  World w;
  const BodyId probe = w.createBody(box(5, 0, 0, 40, 40));
  w.createBody(box(5, 10, 0, 20, 20));  // another body of the probe's owner
  w.createBody(box(7, -10, 0, 20, 20));
  w.createBody(box(7, 10, 10, 20, 20, "dynamic"));
  Owners found;
  w.overlapping(probe, found);
  EXPECT_EQ(found, (Owners{5, 7}));
}

TEST(Overlap, FiltersDoNotHideOutlines) {
  World w;
  BodyDef ghost = sensor(box(1, 0, 0, 20, 20));
  ghost.settings.mask = 0;
  const BodyId probe = w.createBody(ghost);
  w.createBody(box(2, 5, 0, 20, 20));
  Owners found;
  w.overlapping(probe, found);
  EXPECT_EQ(found, (Owners{2}));
}
