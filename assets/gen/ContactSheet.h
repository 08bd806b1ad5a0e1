#pragma once
// A single picture of every sprite's frames, labelled, on the game's own dark background.
#include <string>
#include <vector>

#include "Canvas.h"
#include "SpriteTable.h"

namespace assetgen {

/// Lays out `strips` (in the order of `entries`) and saves the sheet as PNG.
bool saveContactSheet(const std::vector<SpriteSpec>& entries, const std::vector<Strip>& strips, const std::string& path);

}  // namespace assetgen
