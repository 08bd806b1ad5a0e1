#pragma once
// Box2D fixtures made from a sprite's collision outline, and their exact bounds.
#include <box2d/box2d.h>

#include "engine/gfx/Sprite.h"

namespace engine::physics {

/// Adds the fixture of the outline, scaled about the body origin, with the sprite's
/// material and filter. A None outline adds nothing; a degenerate one becomes a tiny box.
void addFixture(b2Body& body, const gfx::CollisionShape& shape, float xscale, float yscale,
                const gfx::PhysicsSettings& settings);

/// Bounding box (metres) of the fixture at its body's transform now, without Box2D's
/// polygon skin; valid for a disabled body too.
b2AABB exactBounds(const b2Fixture& fixture);

}  // namespace engine::physics
