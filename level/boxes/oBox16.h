#pragma once
// The small-cell box: one hit point, one point, the standard contact, its own strip and flash.
#include "level/boxes/oBoxParent.h"

/// Breaks with sBreak16 and flashes with sFlash16.
class oBox16 : public oBoxParent {
  FB_OBJECT(oBox16, oBoxParent)

 protected:
  Kind kind() const override;
};
