#pragma once
// The "Link account" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oLinkButton : public oDemoButton {
  FB_OBJECT(oLinkButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
