#pragma once
// Painters: one function per look, grouped by family (boxes, effects, HUD, UI, backgrounds, title).
#include <map>
#include <string>

#include "Canvas.h"
#include "SpriteTable.h"

namespace assetgen {

/// Paints every frame of a sprite from its table row.
using Painter = Strip (*)(const SpriteSpec&);
using PainterTable = std::map<std::string, Painter>;

void addBoxPainters(PainterTable& table);
void addEffectPainters(PainterTable& table);
void addHudPainters(PainterTable& table);
void addUiPainters(PainterTable& table);
void addBackgroundPainters(PainterTable& table);
void addTitlePainters(PainterTable& table);

/// Every painter by name.
const PainterTable& painterTable();

/// `frames` empty canvases of the sprite's size.
Strip blankStrip(const SpriteSpec& entry);

}  // namespace assetgen
