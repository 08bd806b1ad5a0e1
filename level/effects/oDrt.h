#pragma once
// A piece of the ball's trail: fades out in 10 frames.
#include "engine/core/Object.h"

/// Trail piece left by the ball each frame it runs close to a box.
class oDrt : public engine::Object {
  FB_OBJECT(oDrt, engine::Object)
  void onCreate() override;
  void onStep() override;
  static void describe(engine::FieldTable& t);

  static constexpr double kFade = 0.1;
  double al = 1;  ///< alpha, 1 at creation
};
