#pragma once
// The title-screen streak: fast before the title is tapped, slowing after the tap,
// speeding off and fading once the title screen leaves for the level map.
#include "level/effects/Streak.h"

/// Title streak; follows the title screen's `tap` and `goRoom` every frame.
class oPyl2 : public level::Streak {
  FB_OBJECT(oPyl2, level::Streak)
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  int im = 0;  ///< sprite frame shown
};
