/*
 * Builds the physics settings and shapes that hazards pass on when they set up their hit areas.
 */
#include "level/hazards/HitArea.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

namespace level {

engine::gfx::PhysicsSettings hazardSettings() {
  engine::gfx::PhysicsSettings s;
  s.type = "static";
  // As a static sensor it neither moves under physics nor pushes anything.
  s.sensor = true;
  s.category = 0;
  s.mask = 0;  // never a contact; overlap queries ignore the filter
  return s;
}

// Edges are offsets from the instance, so left and top are negative for a box around it.
engine::gfx::CollisionShape hitBox(float left, float top, float right, float bottom) {
  engine::gfx::CollisionShape s;
  s.kind = engine::gfx::ShapeKind::Box;
  s.left = left;
  s.top = top;
  s.right = right;
  s.bottom = bottom;
  return s;
}

engine::gfx::CollisionShape spriteOutline(const engine::Object& self, float fallbackRadius) {
  if (self.sprite != engine::gfx::kNoSprite) {
    const engine::gfx::SpriteInfo* info = engine::game().gfx().info(self.sprite);
    // Missing sprite info and a sprite without an outline both fall through to the circle.
    if (info && info->shape.kind != engine::gfx::ShapeKind::None) return info->shape;
  }
  engine::gfx::CollisionShape s;
  s.kind = engine::gfx::ShapeKind::Circle;
  s.radius = fallbackRadius;
  return s;
}

}  // namespace level
