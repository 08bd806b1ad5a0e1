#pragma once
// Pinned on its centre line: the first contact pulls the lower nail, so the box hangs from
// the upper one.
#include "level/boxes/PinnedBox.h"

/// Pinned box; nails at (20, 10) and (20, 40) from its position, shifted 5 px right.
class oBoxGravA : public PinnedBox {
  FB_OBJECT(oBoxGravA, PinnedBox)

 protected:
  Pins pins() const override { return {5, 20, 10, 20, 40, true, Deletes::Second, 1}; }
};
