#pragma once
// The "Back" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oBackButton : public oDemoButton {
  FB_OBJECT(oBackButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
