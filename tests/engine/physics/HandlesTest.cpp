// Bad and stale handles are safe no-ops that read as zeros.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Bodies.h"

using namespace engine::physics;
using namespace physics_test;

namespace {

// Runs the setters before the getters, so a write that was wrongly stored would show up as a
// nonzero read. The caller should check its live bodies afterwards, since a write or destroyBody
// that landed on one of them is not noticed here.
void expectInert(World& w, BodyId id) {
  EXPECT_FALSE(w.valid(id));
  w.setPosition(id, {1, 2});
  w.setAngle(id, 30);
  w.setVelocity(id, {3, 4});
  w.setActive(id, true);
  EXPECT_EQ(w.position(id).x, 0);
  EXPECT_EQ(w.position(id).y, 0);
  EXPECT_EQ(w.angle(id), 0);
  EXPECT_EQ(w.velocity(id).x, 0);
  EXPECT_EQ(w.velocity(id).y, 0);
  EXPECT_FALSE(w.active(id));
  const Aabb b = w.bounds(id);
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.right, 0);
  EXPECT_FALSE(w.containsPoint(id, {0, 0}));
  // Starts with an entry so that an early return which forgets to clear the output fails.
  std::vector<OwnerId> found{1};
  w.overlapping(id, found);
  EXPECT_TRUE(found.empty());
  w.destroyBody(id);
}

}  // namespace

TEST(Handles, BadIdsAreInert) {
  World w;
  const BodyId live = w.createBody(box(1, 5, 5, 10, 10));
  // live + 1 sits right beside a real handle, while the largest value probes a range check that
  // does arithmetic on the id.
  for (BodyId id : {kNoBody, -12345, live + 1, 1 << 20, std::numeric_limits<BodyId>::max()})
    expectInert(w, id);
  EXPECT_EQ(w.bodyCount(), 1);
  // Still 5, not the 1 that expectInert tried to write through each bad id.
  EXPECT_FLOAT_EQ(w.position(live).x, 5);
}

TEST(Handles, StaleIdNeverReachesTheSlotsNextBody) {
  World w;
  const BodyId old = w.createBody(box(1, 0, 0, 10, 10, "dynamic"));
  w.destroyBody(old);
  const BodyId fresh = w.createBody(box(2, 50, 50, 10, 10, "dynamic"));
  EXPECT_NE(fresh, old);
  expectInert(w, old);
  EXPECT_TRUE(w.valid(fresh));
  // expectInert(old) tried to move its body to x = 1 and then destroy it, so 50 and the count of 1
  // show that neither call reached the new body.
  EXPECT_FLOAT_EQ(w.position(fresh).x, 50);
  EXPECT_EQ(w.bodyCount(), 1);
}

TEST(Handles, ManyCreateDestroyCyclesKeepIdsDistinct) {
  World w;
  std::vector<BodyId> seen;
  for (int i = 0; i < 500; ++i) {
    const BodyId id = w.createBody(box(i, 0, 0, 10, 10));
    ASSERT_NE(id, kNoBody);
    // Compares against the ids of bodies already destroyed, so a handle that merely repeats its
    // slot number fails on the second pass.
    for (BodyId s : seen) ASSERT_NE(s, id);
    seen.push_back(id);
    w.destroyBody(id);
  }
  EXPECT_EQ(w.bodyCount(), 0);
}

TEST(Handles, NonFiniteInputsAreIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  World w;
  // Just x is bad here. It falls back to 0 while the valid y of 20 is kept, as the last position
  // check shows.
  BodyDef d = box(1, nan, 20, 10, 10, "dynamic");
  d.angle = inf;
  const BodyId id = w.createBody(d);
  EXPECT_EQ(w.position(id).x, 0);
  EXPECT_EQ(w.angle(id), 0);
  // Unlike creation, a setter drops the whole vector when one part is bad: y stays 20 and does not
  // become 5.
  w.setPosition(id, {nan, 5});
  w.setVelocity(id, {inf, 0});
  w.setAngle(id, nan);
  EXPECT_EQ(w.createDistanceJoint(id, w.createBody(box(2, 0, 0, 5, 5)), {nan, 0}, {0, 0}), kNoJoint);
  w.step();
  EXPECT_EQ(w.position(id).x, 0);
  EXPECT_FLOAT_EQ(w.position(id).y, 20);
  EXPECT_TRUE(std::isfinite(w.velocity(id).x));
}
