#pragma once
// Wide shaded lines as triangle strips for SDL_RenderGeometry. The software renderer
// rasterises a triangle's whole bounding box, so long lines go as short segments.
#include <SDL2/SDL.h>

#include <vector>

namespace engine::gfx {

/// Longest segment of a line, in surface pixels.
inline constexpr float kMaxLineSegment = 32.0f;

/// Replaces `vertices` and `indices` with the line a..b, `width` pixels wide, shaded from
/// c1 to c2. Lines thinner than a pixel are drawn one pixel wide, their alpha scaled by
/// the width. Leaves both empty for a zero-length or zero-width line.
void buildLineMesh(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color c1, SDL_Color c2,
                   std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine::gfx
