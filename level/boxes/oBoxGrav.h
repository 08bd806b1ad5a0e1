#pragma once
// Pinned at its left edge: the first contact pulls the upper nail, so the box swings from
// its lower one.
#include "level/boxes/PinnedBox.h"

/// Pinned box; nails at (10, 10) and (10, 40) from its position.
class oBoxGrav : public PinnedBox {
  FB_OBJECT(oBoxGrav, PinnedBox)

 protected:
  Pins pins() const override { return {0, 10, 10, 10, 40, false, Deletes::First, 1}; }
};
