#pragma once
// Pinned along its top: the first contact pulls both nails and the box falls free.
#include "level/boxes/PinnedBox.h"

/// Pinned box; nails at (2, 5) and (10, 5) from its position, shifted 5 px right.
class oBoxGravL2 : public PinnedBox {
  FB_OBJECT(oBoxGravL2, PinnedBox)

 protected:
  Pins pins() const override { return {5, 2, 5, 10, 5, true, Deletes::Both, 1}; }
};
