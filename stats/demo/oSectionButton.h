#pragma once
// The "Section scores" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oSectionButton : public oDemoButton {
  FB_OBJECT(oSectionButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
