#pragma once
// The "All achievements" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oAllAchievementsButton : public oDemoButton {
  FB_OBJECT(oAllAchievementsButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
