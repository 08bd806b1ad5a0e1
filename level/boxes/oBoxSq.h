#pragma once
// The laser box firing to the right. A tap on it fires too, any number of times and also
// when it is disarmed, without damage and without a sound of the box's own.
#include "level/boxes/LaserBox.h"

/// Fires oLaser: from its centre on contact, from its left edge when tapped.
class oBoxSq : public LaserBox {
  FB_OBJECT(oBoxSq, LaserBox)
  void onTap() override;

 protected:
  void createBeam(float bx, float by) override;
  const char* side() const override { return "laserR"; }
};
