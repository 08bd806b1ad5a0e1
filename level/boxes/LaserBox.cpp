#include "level/boxes/LaserBox.h"

#include "engine/core/Game.h"
#include "level/Stage.h"

void LaserBox::describe(engine::FieldTable& t) { t.add("fire", &LaserBox::fire); }

oBoxParent::Kind LaserBox::kind() const {
  Kind k;
  k.type = side();
  k.hp = 3;
  k.sprDest = "sBreak16";
  k.sprBlick = "sFlash16";
  return k;
}

void LaserBox::fireFrom(float bx, float by) {
  fire = 1;
  createBeam(bx, by);
  setTimer(kFireTimer, kFireFrames);
}

// A second contact before the first hit has been taken still finds 3 hit points and
// fires again.
void LaserBox::contactResponse() {
  blick = 1;
  if (hp > 1) {
    fireFrom(x + 20, y + 20);
    level::playEffect("sndBoxLaser", 1);
  }
  if (hp == 2) flashAndHitSound();  // sounds only while sound is on
  setTimer(kHitTimer, kHitFrames);
}

void LaserBox::onTimer(int index) {
  if (index == kFireTimer)
    fire = 0;
  else
    oBoxParent::onTimer(index);
}
