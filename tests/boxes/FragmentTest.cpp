// The fragmenting box, its fragments and the shock.
#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "frontend/oContSel.h"
#include "level/Stage.h"
#include "level/boxes/oBoxDestr.h"
#include "level/boxes/oBoxDestr20.h"
#include "level/effects/oScore.h"
#include "level/effects/oScrs.h"
#include "level/hazards/oDestr.h"
#include "level/oBall.h"
#include "level/oSys.h"

namespace {

// The tests share a stage whose one extra box, at (900, 100), stays out of the way. sys points
// into the running game, so another start() would leave it dangling.
class Fragments : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    start({{"oBox", 900, 100}});
    sys = g().first<oSys>();
  }
  oSys* sys = nullptr;
};

TEST_F(Fragments, FirstContactBurstsIntoEightFragmentsAndAShock) {
  auto* box = make<oBoxDestr>(400, 200);
  const engine::InstanceId boxId = box->id();
  const int dst0 = g().first<oContSel>()->dstBox[static_cast<std::size_t>(level::levelSlot())];
  sys->bonusTick = 3;  // the controller copies it into the multiplier in its step
  frames(1);
  ASSERT_EQ(sys->bonusX, 3);
  const oBall* ball = g().first<oBall>();
  touch(*box, 2);
  frames(1);
  EXPECT_FALSE(live(boxId));
  // One point for the box times the multiplier of 3.
  EXPECT_EQ(sys->scr, 3);
  ASSERT_EQ(g().count<oScore>(), 1);
  EXPECT_EQ(g().first<oScore>()->scr, 3);
  EXPECT_EQ(g().count<oScrs>(), 0);
  EXPECT_EQ(g().first<oContSel>()->dstBox[static_cast<std::size_t>(level::levelSlot())], dst0);
  ASSERT_EQ(g().count<oBoxDestr20>(), 8);
  // Fragments are numbered column by column, 20 apart: i = 1, j = 1 is number 3, at (420, 220).
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) {
      const engine::Object* f = g().nth(oBoxDestr20::staticType(), i * 2 + j);
      EXPECT_NEAR(f->y, 200 + 20 * j, 2) << i << "," << j;  // they start to fall at once
      EXPECT_NEAR(f->x, 400 + 20 * i, 2) << i << "," << j;
    }
  ASSERT_EQ(g().count<oDestr>(), 1);
  EXPECT_FLOAT_EQ(g().first<oDestr>()->x, ball->x);
  EXPECT_FLOAT_EQ(g().first<oDestr>()->y, ball->y);
}

TEST_F(Fragments, ShockBreaksTheFragmentsItOverlapsForOnePointEach) {
  // A multiplier of 4 would turn the two points expected below into 8 if it were applied.
  sys->bonusTick = 4;
  frames(1);
  auto* a = make<oBoxDestr20>(500, 300);
  const engine::InstanceId aId = a->id();
  auto* b = make<oBoxDestr20>(520, 300);
  const engine::InstanceId bId = b->id();
  auto* far = make<oBoxDestr20>(800, 300);
  const engine::InstanceId farId = far->id();
  make<oDestr>(520, 310);
  frames(1);
  EXPECT_EQ(a->blick, 1);
  EXPECT_EQ(far->blick, 0);
  EXPECT_EQ(a->timer(oBoxParent::kHitTimer), 10);  // started when idle, not restarted after
  frames(1);
  EXPECT_EQ(a->timer(oBoxParent::kHitTimer), 9);
  // Two frames have run and the timer stands at 9, so nine more bring it to zero and take the hit
  // point.
  const int lost = runUntil([&] { return a->hp <= 0; }, 20);
  EXPECT_EQ(lost, 9);  // 10 frames after the shock appeared
  EXPECT_EQ(g().count<oDestr>(), 0);  // the shock lives 10 frames
  // A fragment can still exist with no hit points left, so its removal is awaited separately, and
  // by id because the pointers may be freed by then.
  EXPECT_GE(runUntil([&] { return !live(aId) && !live(bId); }, 20), 0);
  EXPECT_EQ(sys->scr, 2);  // one point each, whatever the multiplier
  EXPECT_EQ(g().count<oScrs>(), 0);
  EXPECT_TRUE(live(farId));
}

TEST_F(Fragments, LeavingTheRoomRemovesWithoutPoints) {
  auto* f = make<oBoxDestr20>(500, 300);
  const engine::InstanceId fId = f->id();
  f->moveTo(500, 760);
  frames(1);
  EXPECT_FALSE(live(fId));
  EXPECT_EQ(sys->scr, 0);
  EXPECT_EQ(g().count<oScore>(), 0);
}

TEST_F(Fragments, BallHitAfterTenFramesAndNoEmergenceSound) {
  auto* f = make<oBoxDestr20>(500, 300);
  // The count is taken after creation, so the check at the end covers the frames run since.
  const int create0 = plays("sndCreateBox");
  touch(*f, 1);
  frames(1);
  EXPECT_EQ(f->blick, 1);
  // The contact frame is not counted: the hit point goes ten frames after it.
  EXPECT_EQ(runUntil([&] { return f->hp <= 0; }, 20), 10);
  EXPECT_EQ(plays("sndCreateBox"), create0);
}

// A fragmenting box brought down by an explosion breaks the base's way: no fragments.
TEST_F(Fragments, ExplosionTakesTheBasePath) {
  auto* box = make<oBoxDestr>(400, 200);
  const engine::InstanceId boxId = box->id();
  make("oExp", 420, 220);
  // runUntil() returns -1 at the limit, so zero or more means the box did go within 400 frames.
  EXPECT_GE(runUntil([&] { return !live(boxId); }, 400), 0);
  EXPECT_EQ(g().count<oBoxDestr20>(), 0);
}

}  // namespace
