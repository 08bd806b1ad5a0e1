#pragma once
// The "Play" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oPlayButton : public oDemoButton {
  FB_OBJECT(oPlayButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
