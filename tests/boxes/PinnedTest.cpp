// Pinned kinds: nails, joints, which nail holds the box after its first contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "BoxFixture.h"
#include "level/boxes/PinnedBox.h"
#include "level/hazards/oNail.h"
#include "level/oSys.h"

namespace {

struct PinRow {
  const char* kind;
  float firstX, firstY, secondX, secondY;
  bool keepsSecond;
  int holding;  // nail left after the first contact: 1, 2, or 0 (none)
};

const PinRow kPins[] = {
    {"oBoxGrav", 10, 10, 10, 40, false, 2},  {"oBoxGravL1", 10, 20, 10, 40, false, 2},
    {"oBoxGravL2", 2, 5, 10, 5, true, 0},    {"oBoxGravA", 20, 10, 20, 40, true, 1},
    {"oBoxGravS", 20, 10, 20, 40, true, 1},  {"oBoxGravS1", 20, 10, 20, 40, true, 2},
    {"oBoxGravO", 10, 10, 10, 30, true, 2},
};

void PrintTo(const PinRow& r, std::ostream* os) { *os << r.kind; }

class Pinned : public BoxFixture, public ::testing::WithParamInterface<PinRow> {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    start({{"oBox", 900, 500}});
  }
  /// Where a point given in the box's own frame (from its origin) is now.
  static void worldPoint(const engine::Object& box, float lx, float ly, float& wx, float& wy) {
    // Angles are counter-clockwise with y down.
    const double a = box.bodyAngle() * std::numbers::pi / 180;
    wx = static_cast<float>(box.x + lx * std::cos(a) + ly * std::sin(a));
    wy = static_cast<float>(box.y - lx * std::sin(a) + ly * std::cos(a));
  }
};

TEST_P(Pinned, NailsAndJointsAtCreation) {
  const PinRow& r = GetParam();
  auto* box = static_cast<PinnedBox*>(make(r.kind, 400, 200));
  const float bx = box->x;  // after the kind's shift
  ASSERT_EQ(g().count<oNail>(), 2);
  const auto* n1 = static_cast<const oNail*>(g().nth(oNail::staticType(), 0));
  const auto* n2 = static_cast<const oNail*>(g().nth(oNail::staticType(), 1));
  EXPECT_FLOAT_EQ(n1->x, bx + r.firstX);
  EXPECT_FLOAT_EQ(n1->y, 200 + r.firstY);
  EXPECT_FLOAT_EQ(n2->x, bx + r.secondX);
  EXPECT_FLOAT_EQ(n2->y, 200 + r.secondY);
  EXPECT_EQ(n1->depth, 0);
  EXPECT_FLOAT_EQ(n1->xscale, 0.5f);
  EXPECT_FLOAT_EQ(n1->yscale, 0.5f);
  EXPECT_TRUE(g().physics().validJoint(box->jN));
  EXPECT_EQ(g().physics().validJoint(box->jN1), r.keepsSecond);
  // Held by both pins, it stays where it was placed.
  frames(120);
  EXPECT_NEAR(box->x, bx, 0.5);
  EXPECT_NEAR(box->y, 200, 0.5);
  EXPECT_NEAR(box->bodyAngle(), 0, 0.5);
}

TEST_P(Pinned, HangsFromTheRightNailAfterItsFirstContact) {
  const PinRow& r = GetParam();
  auto* box = static_cast<PinnedBox*>(make(r.kind, 400, 200));
  const engine::InstanceId boxId = box->id();
  const float bx = box->x;
  touch(*box);
  frames(1);
  EXPECT_FALSE(g().physics().validJoint(box->jN) && g().physics().validJoint(box->jN1));
  box->setVelocity(2, 0);  // a push, so a box hanging straight below its nail swings too
  const oNail* nails[2] = {static_cast<const oNail*>(g().nth(oNail::staticType(), 0)),
                           static_cast<const oNail*>(g().nth(oNail::staticType(), 1))};
  const float local[2][2] = {{r.firstX, r.firstY}, {r.secondX, r.secondY}};
  float widest[2] = {0, 0};  // how far each pinned point of the box strays from its nail
  for (int f = 0; f < 40; ++f) {
    frames(1);
    ASSERT_TRUE(live(boxId));
    for (int k = 0; k < 2; ++k) {
      float wx, wy;
      worldPoint(*box, local[k][0], local[k][1], wx, wy);
      widest[k] = std::max(widest[k], std::hypot(wx - nails[k]->x, wy - nails[k]->y));
    }
  }
  for (int k = 0; k < 2; ++k) {
    if (r.holding == k + 1) {
      EXPECT_LT(widest[k], 1.0f) << "held by nail " << k + 1;
    } else {
      EXPECT_GT(widest[k], 3.0f) << "let go by nail " << k + 1;
    }
  }
  if (r.holding == 0) {
    EXPECT_GT(box->y, 200 + 50);  // falling free
  }
  // The nails stay, unmoved, for good.
  EXPECT_FLOAT_EQ(nails[0]->x, bx + r.firstX);
  // A second contact deletes nothing more and breaks the box.
  touch(*box);
  EXPECT_GE(runUntil([&] { return !live(boxId); }, 60), 0);
  EXPECT_EQ(g().count<oNail>(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Pinned, ::testing::ValuesIn(kPins),
                         [](const ::testing::TestParamInfo<PinRow>& info) { return std::string(info.param.kind); });

}  // namespace

namespace {

class PinnedFall : public BoxFixture {};

// Free of both nails it can fall out of the room; it is removed there, without points.
TEST_F(PinnedFall, FreeBoxThatLeavesTheRoomIsRemovedWithoutPoints) {
  start({{"oBox", 900, 100}});
  auto* box = static_cast<PinnedBox*>(make("oBoxGravL2", 400, 300));
  const engine::InstanceId boxId = box->id();
  touch(*box);
  frames(1);
  g().first<oSys>()->bonusTick = 0;
  box->hp = 5;  // keeps it whole while it falls
  EXPECT_GE(runUntil([&] { return !live(boxId); }, 600), 0);
  EXPECT_EQ(g().first<oSys>()->scr, 0);
  EXPECT_EQ(g().count<oNail>(), 2);
}

}  // namespace
