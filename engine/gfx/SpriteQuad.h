#pragma once
// Where a sprite frame lands on the surface: the destination rectangle, the rotation
// centre and the flips SDL_RenderCopyEx wants for a sprite drawn with its origin at a
// point, scaled (negative scales mirror about the origin) and rotated about the origin.
#include <SDL2/SDL.h>

namespace engine::gfx {

struct SpriteQuad {
  SDL_FRect dst{};         // unrotated destination
  SDL_FPoint centre{};     // rotation centre, relative to dst's top-left
  double sdlAngle = 0;     // SDL's angle: degrees, clockwise
  int flip = SDL_FLIP_NONE;
  bool rotated = false;    // false: a plain copy of dst will do
};

/// A w x h frame with its origin (ox, oy) at surface point (x, y), scaled by (sx, sy)
/// in surface pixels and turned `angle` degrees counter-clockwise. An unrotated quad
/// has its edges on whole pixels, so sprites stay crisp and tile without seams.
SpriteQuad placeSprite(float w, float h, float ox, float oy, float x, float y, float sx, float sy, float angle);

}  // namespace engine::gfx
