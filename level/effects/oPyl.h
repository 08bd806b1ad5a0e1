#pragma once
// A level-map streak: flies from the left edge toward a random point of the right
// edge, drawing a 1 px trail.
#include "level/effects/Streak.h"

/// Level-map streak with a trail line of width 1.
class oPyl : public level::Streak {
  FB_OBJECT(oPyl, level::Streak)
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t) { describeStreak<oPyl>(t); }
};
