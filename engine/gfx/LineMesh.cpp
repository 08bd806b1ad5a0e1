/*
 * Builds a line as a ribbon: a pair of vertices at each step, and two triangles joining each pair
 * to the one before.
 */
#include "engine/gfx/LineMesh.h"

#include <cmath>

namespace engine::gfx {
namespace {

Uint8 mix(Uint8 from, Uint8 to, float t) {
  return static_cast<Uint8>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}

}  // namespace

void buildLineMesh(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color c1, SDL_Color c2,
                   std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  if (length <= 0 || width <= 0) return;
  if (width < 1) {
    // At width 0.5 an alpha of 200 becomes 100.
    c1.a = static_cast<Uint8>(std::lround(c1.a * width));
    c2.a = static_cast<Uint8>(std::lround(c2.a * width));
    width = 1;
  }
  const float half = width / 2;
  const float nx = -dy / length * half, ny = dx / length * half;
  // Length 100 gives 4 segments of 25. A positive length gives at least one, so the division below
  // holds.
  const int segments = static_cast<int>(std::ceil(length / kMaxLineSegment));
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float px = a.x + dx * t, py = a.y + dy * t;
    const SDL_Color c{mix(c1.r, c2.r, t), mix(c1.g, c2.g, t), mix(c1.b, c2.b, t), mix(c1.a, c2.a, t)};
    vertices.push_back(SDL_Vertex{{px + nx, py + ny}, c, {0, 0}});
    vertices.push_back(SDL_Vertex{{px - nx, py - ny}, c, {0, 0}});
    if (i == 0) continue;
    // First vertex of the previous pair: for i = 2, k is 2 and the triangles are 2,3,5 and 2,5,4.
    const int k = 2 * (i - 1);
    indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
  }
}

}  // namespace engine::gfx
