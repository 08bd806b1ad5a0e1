#pragma once
// Mock-ups of a stage and the title put together from the painted sprites, for judging the art
// as the player sees it (not used by the game).
#include <string>
#include <vector>

#include "Canvas.h"
#include "SpriteTable.h"

namespace assetgen {

/// Saves a 1280x720 stage mock-up (background, walls, boxes, fields, ball, HUD) and, beside it,
/// the title after the tap; false when a sprite it needs is missing or the file cannot be written.
bool saveScenePreview(const std::vector<SpriteSpec>& entries, const std::vector<Strip>& strips, const std::string& path);

}  // namespace assetgen
