#pragma once
// The level-completed screen: counts the score up and awards the stars.
#include "engine/core/Object.h"
#include "level/results/ResultFields.h"

/// Result screen opened by the level controller at (640, 360), depth -10.
class oWinScore : public engine::Object, public ResultFields {
  FB_OBJECT(oWinScore, engine::Object)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t) { describeResultFields<oWinScore>(t); }
};
