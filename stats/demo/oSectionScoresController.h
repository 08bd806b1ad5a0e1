#pragma once
// The section-scores screen: the ranks just above the player, the player's own, and the
// ranks just below.
#include <vector>

#include "engine/core/Object.h"
#include "stats/demo/DemoScreen.h"

class oSectionScoresController : public engine::Object {
  FB_OBJECT(oSectionScoresController, engine::Object)
 public:
  void onCreate() override;
  void onDraw() override;

  /// The screen's text lines as drawn this frame.
  std::vector<stats::demo::Line> lines() const;
};
