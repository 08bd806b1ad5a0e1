#pragma once
// Where the 1280x720 view sits in a window of any size: as large as fits, centred,
// with black bars on the long sides.
#include <SDL2/SDL.h>

namespace engine::gfx {

/// The view's rectangle inside an output of w x h pixels.
SDL_Rect letterbox(int w, int h);
/// A point of that output in view pixels (outside the view it maps beyond 0..1280 / 0..720).
void outputToView(int w, int h, int ox, int oy, float& vx, float& vy);

}  // namespace engine::gfx
