#pragma once
// Pinned on its centre line like oBoxGravA, but slower to take its hit (5 frames).
#include "level/boxes/PinnedBox.h"

/// Pinned box; nails at (20, 10) and (20, 40) from its position, shifted 5 px right.
class oBoxGravS : public PinnedBox {
  FB_OBJECT(oBoxGravS, PinnedBox)

 protected:
  Pins pins() const override { return {5, 20, 10, 20, 40, true, Deletes::Second, 5}; }
};
