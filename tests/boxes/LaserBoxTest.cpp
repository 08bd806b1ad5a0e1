// Laser boxes: firing while armed, the beams they leave, and the tap on oBoxSq.
#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "engine/input/Input.h"
#include "level/boxes/oBoxSq.h"
#include "level/boxes/oBoxSqL.h"
#include "level/hazards/oLaser.h"
#include "level/hazards/oLaserL.h"
#include "level/oBall.h"

namespace {

class LaserBox : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    start({{"oBox", 900, 500}});  // keeps the stage open, off every beam below
    // A launched ball never takes a tap as a launch.
    g().first<oBall>()->ballStart = 1;
  }
};

// Each contact frame at 3 or 2 hit points fires one more beam; at 1 it only flashes.
TEST_F(LaserBox, FiresOnItsFirstTwoHitsOnly) {
  auto* sq = make<oBoxSq>(200, 300);
  const int shots0 = plays("sndBoxLaser"), hits0 = plays("sndBoxLaserOut");
  touch(*sq, 3);
  frames(1);
  EXPECT_EQ(sq->fire, 1);
  EXPECT_EQ(g().count<oLaser>(), 1);
  frames(2);
  EXPECT_EQ(g().count<oLaser>(), 3);
  // The beam itself and the box each play the shot; no hit sound at 3 hit points.
  EXPECT_EQ(plays("sndBoxLaser") - shots0, 6);
  EXPECT_EQ(plays("sndBoxLaserOut") - hits0, 0);
  frames(5);
  EXPECT_EQ(sq->hp, 2);

  touch(*sq, 1);
  frames(1);
  EXPECT_EQ(g().count<oLaser>(), 4);
  EXPECT_EQ(plays("sndBoxLaserOut") - hits0, 1);  // only a contact at 2 hit points sounds
  frames(10);
  EXPECT_EQ(sq->hp, 1);
  EXPECT_EQ(sq->fire, 0);

  touch(*sq, 1);
  frames(1);
  EXPECT_EQ(g().count<oLaser>(), 4);
  EXPECT_EQ(sq->fire, 0);
  EXPECT_EQ(sq->blick, 1);
  EXPECT_EQ(plays("sndBoxLaserOut") - hits0, 1);
}

// A second contact before the first hit has been taken still finds 3 hit points.
TEST_F(LaserBox, SecondContactBeforeTheHitFiresAgain) {
  auto* sq = make<oBoxSqL>(900, 300);
  touch(*sq, 1);
  frames(3);
  touch(*sq, 1);
  frames(1);
  EXPECT_EQ(g().count<oLaserL>(), 2);
  frames(5);
  EXPECT_EQ(sq->hp, 2);
}

// The beam keeps clear of the box that fired it; the next box along its row takes it.
TEST_F(LaserBox, BeamHitsTheNextBoxAlongItsRow) {
  auto* right = make<oBoxSq>(200, 300);
  auto* target = make("oBox", 600, 300);
  auto* left = make<oBoxSqL>(1000, 100);
  auto* leftTarget = make("oBox", 300, 100);
  touch(*right, 1);
  touch(*left, 1);
  frames(1);
  // Created in the physics phase, taken in the same frame's step by the box on its line.
  EXPECT_EQ(g().count<oLaser>(), 0);
  EXPECT_EQ(g().count<oLaserL>(), 0);
  EXPECT_EQ(static_cast<oBoxParent*>(target)->blick, 1);
  EXPECT_EQ(static_cast<oBoxParent*>(leftTarget)->blick, 1);
  frames(5);
  EXPECT_EQ(right->hp, 2);
  EXPECT_EQ(left->hp, 2);
  EXPECT_EQ(static_cast<oBoxParent*>(target)->hp, 0);
  EXPECT_EQ(static_cast<oBoxParent*>(leftTarget)->hp, 0);
}

// A beam that no box overlaps stays for good.
TEST_F(LaserBox, UnclaimedBeamStays) {
  auto* sq = make<oBoxSq>(200, 300);
  touch(*sq, 1);
  frames(200);
  EXPECT_EQ(g().count<oLaser>(), 1);
  EXPECT_EQ(sq->hp, 2);
}

TEST_F(LaserBox, TapOnRightLaserBoxFiresWithoutDamage) {
  auto* sq = make<oBoxSq>(200, 300);
  sq->hp = 1;  // disarmed boxes fire too
  const int shots0 = plays("sndBoxLaser");
  g().input().pointerTap(220, 320);
  frames(1);
  ASSERT_EQ(g().count<oLaser>(), 1);
  const oLaser* beam = g().first<oLaser>();
  EXPECT_FLOAT_EQ(beam->x, 200);
  EXPECT_FLOAT_EQ(beam->y, 320);
  EXPECT_EQ(sq->fire, 1);
  EXPECT_EQ(sq->timer(oBoxSq::kFireTimer), 10);
  EXPECT_EQ(plays("sndBoxLaser") - shots0, 1);  // the beam's own, none of the box's
  g().input().pointerTap(220, 320);
  frames(1);
  EXPECT_EQ(g().count<oLaser>(), 2);
  frames(10);
  EXPECT_EQ(sq->fire, 0);
  EXPECT_EQ(sq->hp, 1);
  EXPECT_EQ(sq->timer(oBoxParent::kHitTimer), -1);
}

TEST_F(LaserBox, TapOnLeftLaserBoxDoesNothing) {
  auto* sq = make<oBoxSqL>(200, 300);
  g().input().pointerTap(220, 320);
  frames(1);
  EXPECT_EQ(g().count<oLaserL>(), 0);
  EXPECT_EQ(g().count<oLaser>(), 0);
  EXPECT_EQ(sq->fire, 0);
}

}  // namespace
