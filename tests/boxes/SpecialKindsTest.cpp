// Invisible, strong, two-hit and exploding boxes.
#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "level/boxes/oBox16R.h"
#include "level/boxes/oBoxInvis.h"
#include "level/boxes/oBoxStrong.h"
#include "level/boxes/oBoxTwoHp.h"
#include "level/effects/oScrs.h"
#include "level/hazards/oExp.h"
#include "level/hazards/oLaser.h"
#include "level/oSys.h"
#include "level/results/oWinScore.h"

namespace {

class Kinds : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    start({{"oBox", 900, 500}});
  }
  /// One ball contact, then frames until the hit has been taken.
  void hit(oBoxParent& box) {
    touch(box);
    frames(1 + oBoxParent::kHitFrames);
  }
};

TEST_F(Kinds, InvisibleBoxShowsByHitPoints) {
  auto* box = make<oBoxInvis>(400, 200);
  const engine::InstanceId boxId = box->id();
  frames(2);
  EXPECT_EQ(box->alVis, 0);
  EXPECT_EQ(box->emerg, 0);
  EXPECT_EQ(box->al2, 0);
  touch(*box);
  frames(1);
  EXPECT_EQ(box->blick, 1);  // its flash shows although its body is drawn unseen
  EXPECT_EQ(box->alVis, 0);
  frames(5);
  EXPECT_EQ(box->hp, 2);
  EXPECT_EQ(box->alVis, 0.5);
  hit(*box);
  EXPECT_EQ(box->alVis, 1);
  oSys* sys = g().first<oSys>();
  hit(*box);
  int multiplier = -1;  // the one in force when the box scores
  EXPECT_GE(runUntil([&] {
              if (live(boxId)) multiplier = sys->bonusX;
              return !live(boxId);
            }, 20), 0);
  EXPECT_GT(multiplier, 0);
  EXPECT_EQ(sys->scr, multiplier);
  EXPECT_EQ(g().count<oScrs>(), 0);
}

TEST_F(Kinds, StrongBoxNeverBreaks) {
  auto* box = make<oBoxStrong>(400, 200);
  const engine::InstanceId boxId = box->id();
  touch(*box, 3);
  frames(1);
  EXPECT_EQ(box->blick, 1);
  EXPECT_EQ(box->timer(oBoxStrong::kFlashTimer), 10);
  EXPECT_EQ(box->timer(oBoxParent::kHitTimer), -1);
  frames(2);
  EXPECT_EQ(runUntil([&] { return box->blick == 0; }, 20), 10);
  // A beam along its row and an explosion on it leave it alone; the beam stays.
  make<oLaser>(300, 220);
  make<oExp>(420, 220);
  frames(300);
  EXPECT_TRUE(live(boxId));
  EXPECT_EQ(box->hp, 1);
  EXPECT_EQ(g().count<oLaser>(), 1);
}

TEST_F(Kinds, StrongBoxesDoNotHoldTheStageOpen) {
  make<oBoxStrong>(400, 200);
  g().destroyAll(engine::findType("oBox") ? *engine::findType("oBox") : oBoxParent::staticType());
  EXPECT_GE(runUntil([&] { return g().exists<oWinScore>(); }, 3), 0);
}

TEST_F(Kinds, TwoHitBoxShowsItsDamagedFace) {
  auto* box = make<oBoxTwoHp>(400, 200);
  EXPECT_EQ(box->frame, 2);
  make<oExp>(420, 220);
  EXPECT_GE(runUntil([&] { return box->hp == 1; }, 400), 0);
  EXPECT_EQ(box->frame, 2);  // explosions leave the face alone
  touch(*box);
  frames(1);
  EXPECT_EQ(box->frame, 1);
}

// Its own explosions keep it flashing; the hit point goes 5 frames after the last one.
TEST_F(Kinds, ExplodingBoxKeptFlashingByItsOwnExplosions) {
  auto* box = make<oBox16R>(400, 200);
  const engine::InstanceId boxId = box->id();
  int contacts = 0;
  while (g().count<oExp>() == 0 && contacts < 20) {
    touch(*box);
    frames(1);
    ++contacts;
  }
  ASSERT_GT(g().count<oExp>(), 0) << "no explosion in " << contacts << " contacts";
  const oExp* e = g().first<oExp>();
  EXPECT_FLOAT_EQ(e->x, 420);
  EXPECT_FLOAT_EQ(e->y, 220);
  EXPECT_EQ(e->depth, -2);
  int gone = -1;
  for (int f = 1; f <= 20000 && live(boxId); ++f) {
    frames(1);
    if (g().count<oExp>() > 0) {
      EXPECT_EQ(box->blick, 1) << f;
      EXPECT_EQ(box->hp, 1) << f;
    } else if (gone < 0) {
      gone = f;
    }
    if (gone > 0 && box->hp <= 0) {
      EXPECT_EQ(f - gone, 5);  // the last overlap was in the frame the last one vanished
      break;
    }
  }
  EXPECT_GT(gone, 0);
}

}  // namespace
