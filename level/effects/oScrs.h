#pragma once
// A score spark: drifts at 1 px per frame in a random direction for 5..105 frames,
// then rises at 10 px per frame until it leaves the room.
#include "engine/core/Object.h"
#include "level/effects/Drift.h"

/// One per point of a breaking box, at the box's position.
class oScrs : public engine::Object {
  FB_OBJECT(oScrs, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onLeaveRoom() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  static constexpr int kDriftTimer = 0;
  static constexpr double kScale = 0.4;
  static constexpr float kRise = 10;

  double xs = 1, ys = 1;  ///< drawn scale; 0.4 from the first frame on
  double al = 0;          ///< alpha
  int del = 0;            ///< 1 once rising
  level::Drift drift;
};
