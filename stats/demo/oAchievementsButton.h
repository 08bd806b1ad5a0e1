#pragma once
// The "Achievements" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oAchievementsButton : public oDemoButton {
  FB_OBJECT(oAchievementsButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
