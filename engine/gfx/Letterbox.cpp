/*
 * Scales the view to fit an output and maps output points back through the same rectangle.
 */
#include "engine/gfx/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"

namespace engine::gfx {
namespace {

float fitScale(int w, int h) {
  // The smaller ratio keeps both sides inside: 1600x1200 gives 1.25, so the view is 1600x900,
  // placed at 0,150.
  return std::min(static_cast<float>(w) / kViewWidth, static_cast<float>(h) / kViewHeight);
}

}  // namespace

SDL_Rect letterbox(int w, int h) {
  const float scale = fitScale(w, h);
  const int vw = static_cast<int>(std::lround(kViewWidth * scale));
  const int vh = static_cast<int>(std::lround(kViewHeight * scale));
  return SDL_Rect{(w - vw) / 2, (h - vh) / 2, vw, vh};
}

void outputToView(int w, int h, int ox, int oy, float& vx, float& vy) {
  const SDL_Rect box = letterbox(w, h);
  // An empty box would mean dividing by zero, so the point passes through unchanged.
  if (box.w <= 0 || box.h <= 0) {
    vx = static_cast<float>(ox);
    vy = static_cast<float>(oy);
    return;
  }
  vx = static_cast<float>(ox - box.x) * kViewWidth / static_cast<float>(box.w);
  vy = static_cast<float>(oy - box.y) * kViewHeight / static_cast<float>(box.h);
}

}  // namespace engine::gfx
