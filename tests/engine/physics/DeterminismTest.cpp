// Scripted runs repeat exactly only if the world does: the same scene stepped the same
// way must give bit-identical poses and the same touching pairs in the same order, even
// when bodies are created and destroyed on the way (handle reuse must not reorder).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "Bodies.h"

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::World;

// FNV-1a over the raw bits, so a last-bit difference shows.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void add(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void add(float f) { add(&f, sizeof f); }
  void add(std::uint64_t v) { add(&v, sizeof v); }
};

// Balls bouncing inside a walled box among static bricks; every 50 steps a brick is
// destroyed and a new ball created, so handles are recycled mid-run.
std::uint64_t simulate() {
  World world({0, 0.25f});
  std::vector<BodyId> bodies;
  OwnerId next = 1;
  for (const auto& wall : {box(next++, 640, -20, 1280, 40), box(next++, -20, 360, 40, 720), box(next++, 1300, 360, 40, 720),
                           box(next++, 640, 740, 1280, 40)})
    world.createBody(wall);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 12; ++col) bodies.push_back(world.createBody(box(next++, 200.0f + col * 80, 100.0f + row * 60, 40, 40)));
  std::vector<BodyId> balls;
  for (int i = 0; i < 6; ++i) {
    BodyId b = world.createBody(ball(next++, 300.0f + i * 120, 600));
    world.setVelocity(b, {7.0f - i * 2.3f, -12.0f + i});
    balls.push_back(b);
  }
  Hash hash;
  for (int step = 1; step <= 900; ++step) {
    world.step();
    for (const auto& [a, b] : world.touching()) {
      hash.add(a);
      hash.add(b);
    }
    for (BodyId b : balls) {
      const auto p = world.position(b);
      const auto v = world.velocity(b);
      hash.add(p.x), hash.add(p.y), hash.add(v.x), hash.add(v.y);
    }
    if (step % 50 == 0 && !bodies.empty()) {
      world.destroyBody(bodies.back());
      bodies.pop_back();
      BodyId b = world.createBody(ball(next++, 640, 500));
      world.setVelocity(b, {float(step % 7) - 3, -9});
      balls.push_back(b);
    }
  }
  return hash.h;
}

TEST(Determinism, TheSameSceneStepsToTheSameBits) {
  const std::uint64_t first = simulate();
  EXPECT_EQ(simulate(), first);
  EXPECT_EQ(simulate(), first);
}

}  // namespace
