#pragma once
// What the replay and back buttons share: the mode set by their creator, the opening
// and the drawing.
#include <string>

#include "engine/core/Object.h"

/// Base of oButOk and oButR; its tap area is its sprite's shape.
class oResultButton : public engine::Object {
  FB_OBJECT(oResultButton, engine::Object)
 public:
  void onStep() override;
  static void describe(engine::FieldTable& t);

  std::string s;     ///< mode: "win", "lose", or "set" (back button of the settings window)
  double scWin = 0;  ///< vertical scale, opening to 1

 protected:
  /// 36 additive copies of the glow frame and the button itself, both additive.
  void drawButton(int glowFrame) const;
};
