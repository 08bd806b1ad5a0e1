#pragma once
// The replay button of a result screen: restarts the stage.
#include "level/results/ResultButton.h"

class oButOk : public oResultButton {
  FB_OBJECT(oButOk, oResultButton)
 public:
  void onCreate() override;
  void onTap() override;
  void onDraw() override;
};
