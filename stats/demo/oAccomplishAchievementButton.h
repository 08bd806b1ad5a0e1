#pragma once
// The "Accomplish test achievement" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oAccomplishAchievementButton : public oDemoButton {
  FB_OBJECT(oAccomplishAchievementButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
