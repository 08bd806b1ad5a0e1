#pragma once
// The unfolding and glow wipe the settings window and its toggles share: the window
// unfolds vertically over 10 frames while a halo of glow copies unwinds like a clock hand.
#include <string_view>

#include "engine/core/Object.h"

namespace frontend::settings {

/// What unfolds and glows; the window and each toggle hold one.
struct GlowWipe {
  double scWin = 0;    ///< vertical scale, rising to 1
  double alWin = 1;    ///< glow strength
  int bm = 1;          ///< 1 while the wipe runs
  double bmStr = 360;  ///< wipe extent in degrees, 360 down to 0

  /// One frame: unfold by 0.1 up to 1, and shrink the wipe by 5 degrees until it ends.
  void step();
  /// Starts the wipe again from the full circle.
  void restart();
  /// While the wipe runs: additive glow copies of the sprite frame at (x, y) and of the
  /// caption around (cx, cy), one per 10 degrees below bmStr.
  void drawGlow(engine::gfx::SpriteId sprite, int frame, float x, float y, std::string_view caption, float cx,
                float cy) const;
};

/// Adds the wipe's fields to a type's table.
template <class T>
void describeGlowWipe(engine::FieldTable& t) {
  t.template add<T, double>("scWin", &T::scWin)
      .template add<T, double>("alWin", &T::alWin)
      .template add<T, int>("bm", &T::bm)
      .template add<T, double>("bmStr", &T::bmStr);
}

/// The caption drawn plainly: silver at alpha 0.8, centred on (x, y).
void drawCaption(std::string_view caption, float x, float y);

}  // namespace frontend::settings
