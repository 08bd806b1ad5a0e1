#pragma once
// The impact flash of a ball-box contact: two frames of its strip, then gone.
#include "engine/core/Object.h"

/// Impact flash at the ball's position; one strip frame per game frame from 0.
class oBah : public engine::Object {
  FB_OBJECT(oBah, engine::Object)
  void onCreate() override;
  void onStep() override;

  /// Removed once its frame has reached this index.
  static constexpr float kLastFrame = 2;
};
