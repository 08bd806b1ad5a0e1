#pragma once
// How a sprite's frames sit in its texture. Strips are one row of frames; a strip wider
// than the renderer's largest texture is wrapped into several rows of whole frames.
#include <SDL2/SDL.h>

namespace engine::gfx {

/// Source rectangle of frame `frame` (already wrapped into 0..frames-1) of w x h frames
/// laid out `columns` to a row.
inline SDL_Rect frameRect(int frame, int columns, int w, int h) {
  return SDL_Rect{(frame % columns) * w, (frame / columns) * h, w, h};
}

/// Frames to a row for a strip of `frames` frames `w` wide in textures at most
/// `maxWidth` wide (0: no limit). At least 1.
int gridColumns(int frames, int w, int maxWidth);

/// A copy of the strip's frames laid out `columns` to a row; null (SDL error set) on failure.
SDL_Surface* wrapStrip(SDL_Surface* strip, int w, int h, int frames, int columns);

}  // namespace engine::gfx
