#pragma once
// What the two result screens do alike: the buttons they open with, the count-up, and
// the drawing of panel, stars, texts and glows.
#include "engine/gfx/Colour.h"
#include "level/results/ResultFields.h"

namespace engine {
class Object;
}

namespace results {

/// Look of one screen: title and its offset, the glow colour and the panel glow frame.
struct ScreenLook {
  const char* title;
  float titleDx;
  engine::gfx::Colour glow;
  int glowFrame;
  bool stars;  ///< the stars are animated (completed screen); else the slots stay empty
};

/// Opening work of a screen at (x, y): its replay and back buttons in `mode`, and no
/// floating text left.
void openScreen(const engine::Object& screen, const char* mode);
/// The level's record score as the progress record holds it (0 without a record).
int levelRecord();
/// Draws a screen at its position.
void drawScreen(const engine::Object& screen, const ResultFields& f, const ScreenLook& look);

}  // namespace results
