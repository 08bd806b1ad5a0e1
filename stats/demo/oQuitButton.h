#pragma once
// The "Quit" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oQuitButton : public oDemoButton {
  FB_OBJECT(oQuitButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
