#pragma once
// The exploding box: every frame of ball contact first releases 0 to 5 explosions at its
// centre, then answers as a standard box. It overlaps its own explosions, so it keeps
// flashing until the last has vanished.
#include "level/boxes/oBoxParent.h"

/// One hit point; strip sBreak16, flash sFlash16.
class oBox16R : public oBoxParent {
  FB_OBJECT(oBox16R, oBoxParent)

  static constexpr int kMaxExplosions = 5;

 protected:
  Kind kind() const override;
  void contactResponse() override;
};
