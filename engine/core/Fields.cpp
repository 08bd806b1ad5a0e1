/*
 * Converts colours and sprite ids to and from the JSON used by field tables, with sprites resolved
 * by name through the running game's renderer.
 */
#include "engine/core/Fields.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

namespace engine {

namespace fieldio {
Json toJson(const gfx::Colour& c) { return c.toHex(); }
bool fromJson(const Json& j, gfx::Colour& c) {
  if (!j.is_string()) return false;
  // Parses into a temporary, so a bad string leaves the field's colour unchanged.
  auto parsed = gfx::Colour::parse(j.get<std::string>());
  if (!parsed) return false;
  c = *parsed;
  return true;
}
}  // namespace fieldio

Json spriteToJson(gfx::SpriteId id) {
  if (id == gfx::kNoSprite || !hasGame()) return nullptr;
  const gfx::SpriteInfo* info = game().gfx().info(id);
  if (!info) return nullptr;
  return info->captured ? std::string("capture") : info->name;
}

bool spriteFromJson(const Json& j, gfx::SpriteId& id) {
  if (j.is_null()) {
    id = gfx::kNoSprite;
    return true;
  }
  if (!j.is_string() || !hasGame()) return false;
  gfx::SpriteId s = game().gfx().sprite(j.get<std::string>());
  // An unknown name is refused and id keeps its old value; clearing a sprite takes null.
  if (s == gfx::kNoSprite) return false;
  id = s;
  return true;
}

}  // namespace engine
