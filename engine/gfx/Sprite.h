#pragma once
// Sprite descriptions as the asset manifest gives them. Pixels live in the renderer.
#include <string>
#include <vector>

namespace engine::gfx {

/// Index into the renderer's sprite table; captured sprites get fresh ids and may be released.
using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

enum class ShapeKind { None, Box, Circle, Polygon };

/// Collision outline in sprite-local pixels, relative to the sprite's origin, unscaled.
struct CollisionShape {
  ShapeKind kind = ShapeKind::Box;
  float left = 0, top = 0, right = 0, bottom = 0;  // Box: the rectangle
  float cx = 0, cy = 0, radius = 0;                // Circle
  std::vector<float> points;                       // Polygon: x0,y0,x1,y1,... (convex, at most 8 vertices)
};

/// Physics settings of bodies made from this sprite (the object type decides whether it has a body).
struct PhysicsSettings {
  std::string type = "dynamic";  // "static", "kinematic" or "dynamic"
  float density = 1.0f;
  float friction = 0.0f;
  float restitution = 0.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;
  float gravityScale = 1.0f;
  bool sensor = false;
  bool bullet = false;
  bool fixedRotation = false;
  int category = 1;   // collision category bits
  int mask = 0xFFFF;  // collides-with bits
};

struct SpriteInfo {
  std::string name;
  int frames = 1;
  int width = 0, height = 0;
  float originX = 0, originY = 0;
  float animSpeed = 1.0f;  // strip frames advanced per game frame at image speed 1
  CollisionShape shape;
  PhysicsSettings physics;
  bool captured = false;  // made by screen capture (prints as "capture")
};

}  // namespace engine::gfx
