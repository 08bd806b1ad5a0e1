/*
 * Computes the rectangle, pivot, flips and angle for one sprite frame by arithmetic alone, drawing
 * nothing.
 */
#include "engine/gfx/SpriteQuad.h"

#include <cmath>

namespace engine::gfx {
namespace {

float snap(float v) { return std::floor(v + 0.5f); }

}  // namespace

SpriteQuad placeSprite(float w, float h, float ox, float oy, float x, float y, float sx, float sy, float angle) {
  SpriteQuad q;
  const float dw = std::fabs(sx) * w, dh = std::fabs(sy) * h;
  // The origin's place inside the (possibly mirrored) destination rectangle.
  q.centre.x = sx < 0 ? dw - std::fabs(sx) * ox : sx * ox;
  // A frame 10 high with origin 3 and scale -2 gives 20 - 6 = 14.
  q.centre.y = sy < 0 ? dh - std::fabs(sy) * oy : sy * oy;
  if (sx < 0) q.flip |= SDL_FLIP_HORIZONTAL;
  if (sy < 0) q.flip |= SDL_FLIP_VERTICAL;
  const float a = std::fmod(angle, 360.0f);
  q.rotated = a != 0;
  q.sdlAngle = -static_cast<double>(a);
  const float left = x - q.centre.x, top = y - q.centre.y;
  if (q.rotated) {
    q.dst = SDL_FRect{left, top, dw, dh};
  } else {
    const float l = snap(left), t = snap(top);
    // Edges are snapped, not the size, so neighbours meet: 0.4 plus 10.3 ends at 11, where a
    // sprite starting at 10.7 begins.
    q.dst = SDL_FRect{l, t, snap(left + dw) - l, snap(top + dh) - t};
  }
  return q;
}

}  // namespace engine::gfx
