#pragma once
// A spark: holds still for 5 frames, then flies off with the speed it was given;
// fades by 0.005 per frame from a random alpha, so it lives at most 200 frames.
#include "engine/core/Object.h"
#include "level/effects/Drift.h"

/// Spark of a ball contact, a laser or shock hit, or an exhausted field.
class oIskr : public engine::Object {
  FB_OBJECT(oIskr, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  static constexpr int kHoldTimer = 0;
  static constexpr int kHoldFrames = 5;
  static constexpr double kFade = 0.005;

  double al = 0;   ///< alpha
  double sp = 0;   ///< speed
  double xs = 0;   ///< drawn scale
  int active = 0;  ///< 1 once it moves (it holds still for its first 5 frames)
  level::Drift drift;

 private:
  bool moving_ = false;  ///< joined the motion: from the frame after the hold ends
};
