#pragma once
// The fragmenting box (80x40): its first frame of ball contact scores it at once, bursts
// it into eight fragments and a shock at the ball, and removes it without a strip. Brought
// down by a laser or an explosion it breaks the base's way and leaves no fragments.
#include "level/boxes/oBoxParent.h"

/// One hit point, one point.
class oBoxDestr : public oBoxParent {
  FB_OBJECT(oBoxDestr, oBoxParent)
  void onContact(engine::Object& other) override;

  /// The fragment grid: four columns and two rows, 20 px apart.
  static constexpr int kColumns = 4, kRows = 2;
  static constexpr float kCell = 20;

 private:
  void burst(const engine::Object& ball);
};
