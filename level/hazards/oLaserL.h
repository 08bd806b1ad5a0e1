#pragma once
// A laser beam fired to the left by oBoxSqL. Unlike oLaser it makes no sound of its own.
#include "engine/core/Object.h"

/// Beam to the left; a separate type, since a box tests the two kinds of beam in turn.
class oLaserL : public engine::Object {
  FB_OBJECT(oLaserL, engine::Object)
  void onCreate() override;
  void onDraw() override;

  /// Only fired from a box's centre: the hit area starts 4 px beyond its left edge.
  static constexpr float kClear = 24;
};
