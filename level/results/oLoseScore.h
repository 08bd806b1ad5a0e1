#pragma once
// The level-failed screen: counts the score up beside the level's record.
#include "engine/core/Object.h"
#include "level/results/ResultFields.h"

/// Result screen opened by the level controller at (640, 360), depth -10.
class oLoseScore : public engine::Object, public ResultFields {
  FB_OBJECT(oLoseScore, engine::Object)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t) { describeResultFields<oLoseScore>(t); }
};
