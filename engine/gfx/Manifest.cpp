/*
 * Reads sprite entries from a JSON manifest and fills in what they leave out. parseSprites walks
 * the list and parseSprite handles one entry, with its shape and physics. Bad content is reported
 * through false and a message, and type errors arrive as JSON exceptions caught in parseSprites.
 * completeFromImage is a later step that needs the size of the loaded image.
 */
#include "engine/gfx/Manifest.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace engine::gfx {
namespace {

using nlohmann::json;

// An absent or null key leaves `value` alone, so whatever the caller initialised it to is the
// default. A value of the wrong type throws.
template <typename T>
void take(const json& object, const char* key, T& value) {
  if (auto it = object.find(key); it != object.end() && !it->is_null()) value = it->get<T>();
}

bool parseShape(const json& j, CollisionShape& shape, std::string& error) {
  static constexpr std::array<std::pair<std::string_view, ShapeKind>, 4> kKinds{{
      {"box", ShapeKind::Box}, {"circle", ShapeKind::Circle}, {"polygon", ShapeKind::Polygon}, {"none", ShapeKind::None}}};
  // A shape that names no kind is a box.
  std::string kind = "box";
  take(j, "kind", kind);
  auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == kind; });
  if (it == kKinds.end()) {
    error = "unknown shape kind '" + kind + "'";
    return false;
  }
  shape.kind = it->second;
  take(j, "left", shape.left);
  take(j, "top", shape.top);
  take(j, "right", shape.right);
  take(j, "bottom", shape.bottom);
  take(j, "cx", shape.cx);
  take(j, "cy", shape.cy);
  take(j, "radius", shape.radius);
  take(j, "points", shape.points);
  // Points are a flat list of x and y, so a four-cornered polygon has 8 numbers.
  if (shape.points.size() % 2 != 0) {
    error = "polygon points must come in x,y pairs";
    return false;
  }
  return true;
}

void parsePhysics(const json& j, PhysicsSettings& p) {
  take(j, "type", p.type);
  take(j, "density", p.density);
  take(j, "friction", p.friction);
  take(j, "restitution", p.restitution);
  take(j, "linearDamping", p.linearDamping);
  take(j, "angularDamping", p.angularDamping);
  take(j, "gravityScale", p.gravityScale);
  take(j, "sensor", p.sensor);
  take(j, "bullet", p.bullet);
  take(j, "fixedRotation", p.fixedRotation);
  take(j, "category", p.category);
  take(j, "mask", p.mask);
}

bool parseSprite(const json& j, ManifestSprite& s, std::string& error) {
  if (!j.is_object()) {
    error = "a sprite entry is not an object";
    return false;
  }
  take(j, "name", s.info.name);
  take(j, "file", s.file);
  if (s.info.name.empty() || s.file.empty()) {
    error = "a sprite entry needs a name and a file";
    return false;
  }
  take(j, "frames", s.info.frames);
  take(j, "width", s.info.width);
  take(j, "height", s.info.height);
  take(j, "originX", s.info.originX);
  take(j, "originY", s.info.originY);
  take(j, "animSpeed", s.info.animSpeed);
  // completeFromImage divides by the frame count, so it must be at least 1. Zero width or height
  // is allowed and means taking it from the image.
  if (s.info.frames < 1 || s.info.width < 0 || s.info.height < 0) {
    error = "sprite '" + s.info.name + "' has a bad frame count or size";
    return false;
  }
  if (auto shape = j.find("shape"); shape != j.end() && shape->is_object()) {
    // Set for every shape object, even of kind "none", so completeFromImage does not put a box in
    // its place.
    s.hasShape = true;
    if (!parseShape(*shape, s.info.shape, error)) {
      error = "sprite '" + s.info.name + "': " + error;
      return false;
    }
  }
  // Anything but an object is ignored here, and the physics defaults stand.
  if (auto physics = j.find("physics"); physics != j.end() && physics->is_object()) parsePhysics(*physics, s.info.physics);
  return true;
}

}  // namespace

bool parseSprites(const json& manifest, std::vector<ManifestSprite>& out, std::string& error) {
  if (!manifest.is_object()) {
    error = "the manifest is not a JSON object";
    return false;
  }
  auto sprites = manifest.find("sprites");
  // A manifest without sprites is valid and adds nothing.
  if (sprites == manifest.end()) return true;
  if (!sprites->is_array()) {
    error = "\"sprites\" is not a list";
    return false;
  }
  out.reserve(sprites->size());
  // One handler covers every take() below it. Entries read before a failure stay in `out`.
  try {
    for (const json& entry : *sprites) {
      ManifestSprite s;
      if (!parseSprite(entry, s, error)) return false;
      out.push_back(std::move(s));
    }
  } catch (const json::exception& e) {
    error = std::string("a sprite entry has a value of the wrong type: ") + e.what();
    return false;
  }
  return true;
}

CollisionShape imageBox(const SpriteInfo& info) {
  CollisionShape box;
  box.kind = ShapeKind::Box;
  // Edges are relative to the origin: a 64x32 sprite with origin 32,16 spans -32..32 and -16..16.
  box.left = -info.originX;
  box.top = -info.originY;
  box.right = static_cast<float>(info.width) - info.originX;
  box.bottom = static_cast<float>(info.height) - info.originY;
  return box;
}

void completeFromImage(ManifestSprite& sprite, int imageWidth, int imageHeight) {
  SpriteInfo& info = sprite.info;
  // The image is one row of frames: 256 pixels with 4 frames gives 64. Integer division drops any
  // remainder.
  if (info.width == 0) info.width = imageWidth / info.frames;
  if (info.height == 0) info.height = imageHeight;
  // Must follow the size steps, since the box is computed from the final width and height.
  if (!sprite.hasShape) info.shape = imageBox(info);
}

}  // namespace engine::gfx
