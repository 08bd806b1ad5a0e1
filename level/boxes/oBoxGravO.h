#pragma once
// Pinned at its left edge: the first contact pulls the upper nail, so the box swings from
// the one below it.
#include "level/boxes/PinnedBox.h"

/// Pinned box; nails at (10, 10) and (10, 30) from its position, shifted 5 px right.
class oBoxGravO : public PinnedBox {
  FB_OBJECT(oBoxGravO, PinnedBox)

 protected:
  Pins pins() const override { return {5, 10, 10, 10, 30, true, Deletes::First, 5}; }
};
