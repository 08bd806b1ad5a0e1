#pragma once
// What the demo screens share: their text lines (kept as data, so the drawing of a table
// can be checked without pixels), the row formats and the player's stored service id.
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/gfx/Colour.h"
#include "engine/gfx/Renderer.h"

namespace stats::demo {

/// One text line of a screen: centred horizontally on the room at y, top-aligned.
struct Line {
  std::string text;
  float y = 0;
  engine::gfx::Font font = engine::gfx::Font::fontNormal;
  engine::gfx::Colour colour = engine::gfx::colours::white;
};

/// Draws the lines centred on the current room's width.
void drawLines(const std::vector<Line>& lines);
/// A column of a table row as text (a missing column as "none").
std::string column(const engine::Json& row, std::size_t index);
/// "Rank {rank}: {name} with a score of {value}" from a statistics row.
std::string rankLine(const engine::Json& row);
/// "Key {key}, Name {name}, Description '{description}'" from an achievement row.
std::string achievementLine(const engine::Json& row);
/// The service id stored under a nickname, none when there is none (or no client).
engine::Json storedId(const std::string& nickname);
/// The score of the game's last won stage from the progress record; 0 without one.
double lastWinningScore();
/// A global as text; the empty text while it is unset.
std::string globalText(const std::string& name);

}  // namespace stats::demo
