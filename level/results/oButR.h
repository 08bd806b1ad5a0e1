#pragma once
// The back button: to the level map from a result screen, or (mode "set") closing the
// settings window.
#include "level/results/ResultButton.h"

class oButR : public oResultButton {
  FB_OBJECT(oButR, oResultButton)
 public:
  void onCreate() override;
  void onTap() override;
  void onDraw() override;
};
