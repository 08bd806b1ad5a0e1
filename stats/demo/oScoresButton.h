#pragma once
// The "Scores" button of the demo screens.
#include "stats/demo/oDemoButton.h"

class oScoresButton : public oDemoButton {
  FB_OBJECT(oScoresButton, oDemoButton)
 public:
  void onCreate() override;
  void act() override;
};
