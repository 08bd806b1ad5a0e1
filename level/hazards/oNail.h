#pragma once
// The nail a pinned box hangs from: an anchor shown at half scale. It has no behaviour of
// its own and is never removed, not even when its box has broken.
#include "engine/core/Object.h"

/// Anchor of a pinned box's joints: a static body without fixtures, so neither its box
/// nor the ball ever collides with it.
class oNail : public engine::Object {
  FB_OBJECT(oNail, engine::Object)
  void onCreate() override;
};
