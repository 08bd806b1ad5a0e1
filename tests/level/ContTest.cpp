// The energy fields: numbering, the press span, drain, exhaustion, recharge, gauge.
#include "StageFixture.h"
#include "engine/input/Input.h"
#include "level/effects/oSmk.h"
#include "level/oBall.h"
#include "level/oCont.h"
#include "level/oSys.h"

namespace {

// Each test starts the stage through the fixture, queues pointer input, steps an exact number of
// frames and then reads the fields' state directly. The helpers dereference the running game, so
// start() or startLaunched() has to come first.
class ContTest : public StageFixture {
 protected:
  // Looks the field up by its place in creation order, so n matches the index into kFieldX. The
  // result is dereferenced unchecked, so n must stay within the four fields the fixture places.
  oCont& field(int n) { return *static_cast<oCont*>(g().nth(oCont::staticType(), n)); }
  oBall& ball() { return *g().first<oBall>(); }
  /// Starts the stage with the ball counted as launched but held still.
  void startLaunched() {
    // A fresh game is made on each call, so energy, input and launch state from an earlier call
    // are gone.
    start();
    frames(1);
    ball().ballStart = 1;
  }
  bool solid(int n) { return field(n).bodyActive(); }
};

TEST_F(ContTest, FieldsNumberThemselvesFromTheController) {
  start();
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(field(n).num, n);
    EXPECT_NEAR(field(n).energy, 3, 1e-9);
    EXPECT_FALSE(solid(n));
  }
  EXPECT_EQ(g().first<oSys>()->numFld, 4);
}

struct SpanCase {
  float dx;
  bool solid;
};

TEST_F(ContTest, PressSpanExcludesBothEnds) {
  // The ends are probed from both sides: 0 and 255 stay off while 0.5 and 254 switch on, so moving
  // either limit or making it inclusive breaks a row.
  const SpanCase cases[] = {{0, false}, {0.5f, true}, {1, true}, {128, true}, {254, true}, {255, false}, {300, false}};
  for (const SpanCase& c : cases) {
    // Restarting per row puts the energy back to 3, which lets one frame be judged alone: 3 - 0.04
    // = 2.96 when on, an unchanged 3 when off.
    startLaunched();
    press(kFieldX[0] + c.dx, 20);  // the pointer's height does not matter
    frames(1);
    EXPECT_EQ(solid(0), c.solid) << "x + " << c.dx;
    EXPECT_NEAR(field(0).energy, c.solid ? 2.96 : 3, 1e-9) << "x + " << c.dx;
  }
}

TEST_F(ContTest, PressBeforeLaunchDoesNothing) {
  start();
  frames(1);
  press(kFieldX[0] + 100, 600);
  frames(5);
  EXPECT_FALSE(solid(0));
  EXPECT_NEAR(field(0).energy, 3, 1e-9);
}

TEST_F(ContTest, HeldFromFullItIsExhaustedAfterSeventyFrames) {
  startLaunched();
  press(kFieldX[1] + 10, 600);
  // The net drain is 0.04 a frame: 69 frames use 2.76 and leave 0.24, still solid. The 70th leaves
  // about 0.2, where the field switches off.
  frames(69);
  EXPECT_TRUE(solid(1));
  EXPECT_EQ(field(1).rld, 1);  // recharging never pauses
  frames(1);
  EXPECT_FALSE(solid(1));
  EXPECT_EQ(field(1).sprite, g().spriteId("sBitEnd"));
  // Still held: switched on and off within every step, sinking to 0.
  frames(100);
  EXPECT_FALSE(solid(1));
  EXPECT_LE(field(1).energy, 0.01 + 1e-9);  // drained to 0, recharged by 0.01, drained again
}

TEST_F(ContTest, ExhaustedFieldRecoversOnlyOnceReleased) {
  startLaunched();
  press(kFieldX[1] + 10, 600);
  frames(75);
  release(kFieldX[1] + 10, 600);
  frames(1);
  // The baseline is read one frame after the release, so the next ten frames hold pure recharge:
  // 10 x 0.01 = 0.1.
  const double e0 = field(1).energy;
  frames(10);
  EXPECT_NEAR(field(1).energy, e0 + 0.1, 1e-9);
  // Forty frames of recharge add 0.4, which lifts even an empty field past the 0.2 at which it
  // gave out, so the next press can hold.
  frames(30);
  EXPECT_GT(field(1).energy, 0.2);
  EXPECT_EQ(field(1).sprite, g().spriteId("sBitEnd"));  // keeps its last sputter look
  press(kFieldX[1] + 10, 600);
  frames(1);
  EXPECT_TRUE(solid(1));
  EXPECT_EQ(field(1).sprite, g().spriteId("sBit"));
  EXPECT_EQ(field(1).frame, 4);
}

TEST_F(ContTest, SlidingIntoAnotherSpanKeepsBothSolidUntilRelease) {
  startLaunched();
  press(kFieldX[0] + 10, 600);
  frames(1);
  // The pointer moves on without a release, so field 0 stays switched on and drains for both
  // frames although the pointer has left its span.
  g().input().pointerMove(kFieldX[1] + 10, 600);
  frames(1);
  EXPECT_TRUE(solid(0));
  EXPECT_TRUE(solid(1));
  EXPECT_NEAR(field(0).energy, 3 - 2 * 0.04, 1e-9);
  release(kFieldX[1] + 10, 600);
  frames(1);
  // The release happens over field 1, yet every field is checked, because one release has to end
  // them all.
  for (int n = 0; n < 4; ++n) {
    EXPECT_FALSE(solid(n));
    EXPECT_EQ(field(n).frame, 0);
  }
}

TEST_F(ContTest, RechargeIsOneHundredthPerFrameUpToCapacity) {
  start();
  frames(1);
  field(2).energy = 1;
  frames(10);
  EXPECT_NEAR(field(2).energy, 1.1, 1e-9);
  // A full step would give 3.005, so the expected 3 proves the clamp.
  field(2).energy = 2.995;
  frames(1);
  EXPECT_NEAR(field(2).energy, 3, 1e-9);
}

TEST_F(ContTest, GaugeFrames) {
  start();
  const struct {
    // The frames match tenths of the capacity rounded down: 2.99 is 9.97 tenths and shows 9, 0.29
    // is 0.97 tenths and shows 0.
    double energy;
    int frame;
  } cases[] = {{3, 10}, {2.99, 9}, {1.5, 5}, {0.3, 1}, {0.29, 0}, {0, 0}};
  for (const auto& c : cases) {
    field(0).energy = c.energy;
    EXPECT_EQ(field(0).gaugeFrame(), c.frame) << c.energy;
  }
}

TEST_F(ContTest, GaugeAlphaFadesWhenFullAndHoldsBelowFull) {
  start();
  frames(1);
  EXPECT_NEAR(field(0).alEnr, 0.19, 1e-9);  // limited to 0.2, then fading
  frames(19);
  EXPECT_NEAR(field(0).alEnr, 0, 1e-9);
  // Below full the gauge gains 0.1 a frame up to 0.3. Eight frames of recharge only bring the
  // energy to 2.08, so it never counts as full here.
  field(0).energy = 2;
  frames(3);
  EXPECT_NEAR(field(0).alEnr, 0.3, 1e-9);
  frames(5);
  EXPECT_NEAR(field(0).alEnr, 0.3, 1e-9);
}

TEST_F(ContTest, ExhaustedFieldSputtersSmokeNowAndThen) {
  startLaunched();
  press(kFieldX[2] + 10, 600);
  // Exhaustion comes after about 70 frames, leaving some 330 sputter frames. The effect is random,
  // so a much shorter run could end without smoke.
  frames(400);  // about one sputter frame in ten creates smoke at both ends
  EXPECT_GT(g().count<oSmk>(), 0);
}

}  // namespace
