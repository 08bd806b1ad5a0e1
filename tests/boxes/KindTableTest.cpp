// The kinds table: what every kind creates, and the hit-timer length of its contact.
#include <gtest/gtest.h>

#include <vector>

#include "BoxFixture.h"
#include "engine/physics/World.h"
#include "level/boxes/oBoxParent.h"
#include "level/hazards/oExp.h"
#include "level/hazards/oNail.h"
#include "level/oBall.h"

namespace {

struct KindRow {
  const char* kind;
  int hp;
  const char* sprDest;
  const char* sprBlick;
  int prScr;
  const char* type;
  int emerg;
  int frame;
  float shift;
  int hitFrames;  // contact to lost hit point; 0: never
};

const KindRow kKinds[] = {
    {"oBox", 1, "sBreakStd", "sFlashStd", 1, "", 1, 0, 0, 5},
    {"oBoxF", 1, "sBreakStd", "sFlashStd", 1, "", 1, 0, 0, 5},
    {"oBox16", 1, "sBreak16", "sFlash16", 1, "", 1, 0, 0, 5},
    {"oBoxInvis", 3, "sBreakStd", "sFlashStd", 1, "", 0, 0, 0, 5},
    {"oBoxStrong", 1, "sBreakStd", "sFlashStrong", 1, "", 1, 0, 0, 0},
    {"oBoxTwoHp", 2, "sBreakStd", "sFlashStd", 2, "", 1, 2, 0, 5},
    {"oBoxGrav", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 0, 1},
    {"oBoxGravL1", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 0, 1},
    {"oBoxGravL2", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 5, 1},
    {"oBoxGravA", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 5, 1},
    {"oBoxGravS", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 5, 5},
    {"oBoxGravS1", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 5, 5},
    {"oBoxGravO", 2, "sBreakPinned", "sFlashPinned", 1, "", 1, 0, 5, 5},
    {"oBoxDestr", 1, "sBreakStd", "sFlashStd", 1, "", 1, 0, 0, 0},
    {"oBoxDestr20", 1, "sBreakPinned", "sFlashFragment", 0, "", 1, 0, 0, 10},
    {"oBox16R", 1, "sBreak16", "sFlash16", 1, "", 1, 0, 0, 5},
    {"oBoxSq", 3, "sBreak16", "sFlash16", 1, "laserR", 1, 0, 0, 5},
    {"oBoxSqL", 3, "sBreak16", "sFlash16", 1, "laserL", 1, 0, 0, 5},
};

void PrintTo(const KindRow& k, std::ostream* os) { *os << k.kind; }

class KindTable : public BoxFixture, public ::testing::WithParamInterface<KindRow> {};
class HitTimer : public KindTable {};

/// The kinds whose ball contact costs a hit point through the hit timer (not the strong
/// box, which only flashes, nor the fragmenting box, which bursts at once).
std::vector<KindRow> damagedByContact() {
  std::vector<KindRow> rows;
  for (const KindRow& k : kKinds)
    if (k.hitFrames > 0) rows.push_back(k);
  return rows;
}

TEST_P(KindTable, CreationValues) {
  const KindRow& k = GetParam();
  start();
  auto* box = static_cast<oBoxParent*>(make(k.kind, 400, 200));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->is<oBoxParent>());
  EXPECT_EQ(box->hp, k.hp);
  EXPECT_EQ(spriteName(box->sprDest), k.sprDest);
  EXPECT_EQ(spriteName(box->sprBlick), k.sprBlick);
  EXPECT_EQ(box->prScr, k.prScr);
  EXPECT_EQ(box->boxType, k.type);
  EXPECT_EQ(box->emerg, k.emerg);
  EXPECT_EQ(box->frame, k.frame);
  EXPECT_EQ(box->imageSpeed, 0);
  EXPECT_FLOAT_EQ(box->x, 400 + k.shift);
  EXPECT_FLOAT_EQ(box->y, 200);
  std::string own = k.kind;
  own[0] = 's';
  EXPECT_EQ(spriteName(box->sprite), own);
  EXPECT_EQ(box->xs, 1);
  EXPECT_EQ(box->al2, 0);
  EXPECT_EQ(box->blick, 0);
  EXPECT_GE(box->alSp, 0);
  EXPECT_LT(box->alSp, 1);
  EXPECT_TRUE(box->hasBody());
}

// One contact frame costs one hit point after the kind's hit-timer length.
TEST_P(HitTimer, OneContactCostsOneHitPointAfterTheKindsLength) {
  const KindRow& k = GetParam();
  start({{"oBox", 900, 100}});  // keeps the stage open
  auto* box = static_cast<oBoxParent*>(make(k.kind, 400, 200));
  touch(*box);
  frames(1);
  g().destroyAll(oExp::staticType());  // an exploding box's own explosions would hold its flash
  EXPECT_EQ(box->blick, 1);
  const int before = box->hp;
  const int frames = runUntil([&] { return box->hp != before; }, 30);
  EXPECT_EQ(frames, k.hitFrames) << k.kind;  // frames after the contact frame
  EXPECT_EQ(box->hp, before - 1);
  EXPECT_EQ(box->blick, 0);
}

std::string kindName(const ::testing::TestParamInfo<KindRow>& info) { return info.param.kind; }
INSTANTIATE_TEST_SUITE_P(Kinds, KindTable, ::testing::ValuesIn(kKinds), kindName);
INSTANTIATE_TEST_SUITE_P(Kinds, HitTimer, ::testing::ValuesIn(damagedByContact()), kindName);

}  // namespace
