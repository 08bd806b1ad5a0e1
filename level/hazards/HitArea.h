#pragma once
// Hit areas of the hazards. They are fixed here rather than taken from the sprites, since
// what they overlap is a rule of play: a beam must not touch the box that fired it, and an
// explosion hits with its sprite's natural size however large it is drawn.
#include "engine/core/Object.h"

namespace level {

/// A static sensor that takes no part in collisions or contacts: boxes find it only
/// through overlap queries (the physics broad phase).
engine::gfx::PhysicsSettings hazardSettings();

/// A rectangle relative to the instance's position.
engine::gfx::CollisionShape hitBox(float left, float top, float right, float bottom);

/// The outline of the instance's own sprite at natural size, or a circle of
/// `fallbackRadius` about its position when the sprite is missing or has no outline.
engine::gfx::CollisionShape spriteOutline(const engine::Object& self, float fallbackRadius);

}  // namespace level
