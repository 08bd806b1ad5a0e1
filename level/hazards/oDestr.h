#pragma once
// The shock of a bursting fragmenting box: stands at the ball for 10 frames. Only the
// fragments react to it. It has no drawing of its own: it shows its plain sprite.
#include "engine/core/Object.h"

/// Hit area: its sprite's outline; removed when its timer 0 runs out.
class oDestr : public engine::Object {
  FB_OBJECT(oDestr, engine::Object)
  void onCreate() override;
  void onTimer(int index) override;

  static constexpr int kLifeTimer = 0;
  static constexpr int kLifeFrames = 10;
};
