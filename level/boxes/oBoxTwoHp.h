#pragma once
// The two-hit box: two hit points, two points; it shows its damaged face (frame 1) from
// its first contact on. Laser and explosion hits leave the face alone.
#include "level/boxes/oBoxParent.h"

/// Starts on frame 2 of its sprite.
class oBoxTwoHp : public oBoxParent {
  FB_OBJECT(oBoxTwoHp, oBoxParent)

 protected:
  Kind kind() const override;
  void contactResponse() override;
};
