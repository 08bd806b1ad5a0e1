#pragma once
// The start screen: loads the current player, installs the demo callbacks and shows the
// player's service id.
#include <vector>

#include "engine/core/Object.h"
#include "stats/demo/DemoScreen.h"

class oStartController : public engine::Object {
  FB_OBJECT(oStartController, engine::Object)
 public:
  void onCreate() override;
  void onDraw() override;

  /// The screen's text lines as drawn this frame.
  std::vector<stats::demo::Line> lines() const;
};
