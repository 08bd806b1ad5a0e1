#pragma once
// The sprite table (assets/sprites.json): what each sprite is, how big, and which painter makes it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Colour.h"

namespace assetgen {

/// One row of the sprite table, with shape and physics already in manifest form.
struct SpriteSpec {
  std::string name;
  int frames = 1;
  int width = 0, height = 0;
  float originX = 0, originY = 0;
  float animSpeed = 1;
  nlohmann::json shape;    // {"kind":...} relative to the origin
  nlohmann::json physics;  // every physics key filled in
  std::string painter;
  nlohmann::json params;   // painter-specific settings

  /// A painter setting, or `fallback` when the table leaves it out.
  float number(const char* key, float fallback) const;
  /// A "#RRGGBB" painter setting.
  Col colour(const char* key, Col fallback) const;
  /// A text painter setting.
  std::string text(const char* key, const std::string& fallback) const;
};

/// Reads and checks the sprite table; on failure returns an empty list and sets `error`.
std::vector<SpriteSpec> loadSpriteTable(const std::string& path, std::string& error);

/// The manifest.json entry of a sprite.
nlohmann::json manifestEntry(const SpriteSpec& entry);

/// Parses "#RRGGBB"; false when it is not one.
bool parseHexColour(const std::string& text, Col& out);

}  // namespace assetgen
