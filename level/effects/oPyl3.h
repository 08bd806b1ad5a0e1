#pragma once
// The finer level-map streak, created with each oPyl: the same flight, a trail of 0.5 px.
#include "level/effects/Streak.h"

/// Level-map streak with a trail line of width 0.5.
class oPyl3 : public level::Streak {
  FB_OBJECT(oPyl3, level::Streak)
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t) { describeStreak<oPyl3>(t); }
};
