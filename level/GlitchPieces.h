#pragma once
// The captured pieces of the screen glitch (stages and the title): taking them from the
// last rendered frame, drawing them displaced with the noise overlay, and releasing them.
#include <array>

#include "engine/gfx/Sprite.h"

namespace level::glitch {

/// Pieces are numbered 1..kPieces-1 (index 0 unused).
inline constexpr int kPieces = 20;
using Pieces = std::array<engine::gfx::SpriteId, kPieces>;
using Offsets = std::array<int, kPieces>;

/// Every slot empty.
Pieces noPieces();
/// Captures pieces 1..19 at random rectangles of the previous frame, releasing the ones
/// they replace, and picks where each is drawn.
void capturePieces(Pieces& pieces, Offsets& oldx, Offsets& oldy);
/// Draws every existing piece at its place, then one random frame of the noise overlay
/// about (x, y).
void drawPieces(const Pieces& pieces, const Offsets& oldx, const Offsets& oldy, float x, float y);
/// Releases every existing piece and empties its slot.
void releasePieces(Pieces& pieces);

}  // namespace level::glitch
