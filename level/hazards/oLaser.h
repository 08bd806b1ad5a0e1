#pragma once
// A laser beam fired to the right by oBoxSq. It stays where it was created until a box
// takes it in a laser hit, or until its room ends.
#include "engine/core/Object.h"

/// Beam to the right; plays the shot when created.
class oLaser : public engine::Object {
  FB_OBJECT(oLaser, engine::Object)
  void onCreate() override;
  void onDraw() override;

  /// The hit area starts beyond the firing box: a box fires from its centre (contact) or
  /// its left edge (tap), and a 40 px box must not take its own beam; 4 px more keep the
  /// shapes' contact skins apart.
  static constexpr float kClear = 44;
};
