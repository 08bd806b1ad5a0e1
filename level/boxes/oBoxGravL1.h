#pragma once
// Pinned at its left edge: the first contact pulls the middle nail, so the box swings from
// its lower one.
#include "level/boxes/PinnedBox.h"

/// Pinned box; nails at (10, 20) and (10, 40) from its position.
class oBoxGravL1 : public PinnedBox {
  FB_OBJECT(oBoxGravL1, PinnedBox)

 protected:
  Pins pins() const override { return {0, 10, 20, 10, 40, false, Deletes::First, 1}; }
};
