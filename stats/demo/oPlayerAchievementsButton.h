#pragma once
// The "Player achievements" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oPlayerAchievementsButton : public oDemoButton {
  FB_OBJECT(oPlayerAchievementsButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
