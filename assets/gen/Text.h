#pragma once
// Lettering for sprites: text rendered by SDL_ttf from the DejaVu fonts into a canvas.
#include <string>

#include "Canvas.h"

namespace assetgen {

/// Which DejaVu face to letter with.
enum class Face { Sans, SansBold, Mono };

/// Text rendered white on transparent, as a canvas just big enough to hold it; empty on failure.
Canvas renderText(const std::string& utf8, Face face, int pointSize);

/// Paints `utf8` centred on (cx, cy) in colour `c`; returns false when the font is missing.
bool drawTextCentred(Canvas& dst, const std::string& utf8, Face face, int pointSize, float cx, float cy, Col c,
                     Blend mode = Blend::Over);

/// Opens SDL_ttf; call once before any lettering.
bool initText();
/// Closes the fonts and SDL_ttf.
void shutdownText();

}  // namespace assetgen
