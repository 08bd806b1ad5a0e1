#pragma once
// The game's fonts (all DejaVu Sans): pixel size and weight of each, and where the
// typeface lives on this machine.
#include <string>

#include "engine/gfx/Renderer.h"

namespace engine::gfx {

struct FontSpec {
  const char* name;  // the game's name, "f1"
  int pixelSize;     // em size in pixels at 72 dpi
  bool bold;
};

inline constexpr int kFontCount = 8;

/// Size and weight of a font.
const FontSpec& fontSpec(Font font);
/// Path of DejaVu Sans (bold or book) as fontconfig finds it, else Debian's own path;
/// empty when neither exists.
std::string dejaVuPath(bool bold);

}  // namespace engine::gfx
