#pragma once
// The laser box firing to the left. A tap on it does nothing.
#include "level/boxes/LaserBox.h"

/// Fires oLaserL from its centre on contact.
class oBoxSqL : public LaserBox {
  FB_OBJECT(oBoxSqL, LaserBox)

 protected:
  void createBeam(float bx, float by) override;
  const char* side() const override { return "laserL"; }
};
