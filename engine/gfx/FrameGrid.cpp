/*
 * Chooses how many frames go in a row and copies a one-row strip into that grid, placing frames
 * with frameRect.
 */
#include "engine/gfx/FrameGrid.h"

#include <algorithm>

namespace engine::gfx {

int gridColumns(int frames, int w, int maxWidth) {
  if (maxWidth <= 0 || w <= 0 || frames * w <= maxWidth) return std::max(frames, 1);
  // Ten frames 300 wide with a limit of 1024 give 3 columns, hence 4 rows in wrapStrip. A frame
  // wider than the limit still gets one column.
  return std::clamp(maxWidth / w, 1, std::max(frames, 1));
}

SDL_Surface* wrapStrip(SDL_Surface* strip, int w, int h, int frames, int columns) {
  const int rows = (frames + columns - 1) / columns;
  SDL_Surface* grid = SDL_CreateRGBSurfaceWithFormat(0, columns * w, rows * h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!grid) return nullptr;
  SDL_SetSurfaceBlendMode(strip, SDL_BLENDMODE_NONE);  // copy alpha as it is
  for (int f = 0; f < frames; ++f) {
    SDL_Rect from{f * w, 0, w, h};
    SDL_Rect to = frameRect(f, columns, w, h);
    if (SDL_BlitSurface(strip, &from, grid, &to) != 0) {
      SDL_FreeSurface(grid);
      return nullptr;
    }
  }
  return grid;
}

}  // namespace engine::gfx
