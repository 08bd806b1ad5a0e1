#pragma once
// The sprite part of an asset manifest (manifest.json): what each PNG strip holds.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/Sprite.h"

namespace engine::gfx {

struct ManifestSprite {
  SpriteInfo info;
  std::string file;  // PNG strip, relative to the asset directory
  bool hasShape = false;  // without one the sprite collides as its image rectangle
};

/// Reads the "sprites" list; missing keys take SpriteInfo's defaults. A size of 0 means
/// "from the image" (see completeFromImage). False with a reason on malformed entries.
bool parseSprites(const nlohmann::json& manifest, std::vector<ManifestSprite>& out, std::string& error);
/// Fills what the manifest left to the image: the frame size and the default outline.
void completeFromImage(ManifestSprite& sprite, int imageWidth, int imageHeight);
/// The image rectangle as a collision box, relative to the origin.
CollisionShape imageBox(const SpriteInfo& info);

}  // namespace engine::gfx
