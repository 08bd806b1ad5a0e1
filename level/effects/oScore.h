#pragma once
// The score pop-up of a breaking box: grows for 50 frames, flattens in 8, drifts at
// 1 px per frame toward the ball's side and away from the ball vertically.
#include "engine/core/Object.h"
#include "level/effects/Drift.h"

/// Shows the points a box scored; the creator sets `scr` right after creating it.
class oScore : public engine::Object {
  FB_OBJECT(oScore, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  static constexpr int kGrowTimer = 0;
  static constexpr int kGrowFrames = 50;
  static constexpr double kScaleMax = 0.8;

  int scr = 0;       ///< the points shown
  double xs = 0;     ///< drawn horizontal scale
  double ys = 0;     ///< drawn vertical scale
  double al = 1;     ///< alpha
  int del = 0;       ///< 1 once flattening
  double rx = 0, ry = 0;  ///< jitter
  level::Drift drift;
};
