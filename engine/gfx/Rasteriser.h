#pragma once
// Turns draw commands into pixels on an SDL renderer. The only place that sets SDL's
// draw state and the drawing state of sprite and text textures, so the state it
// remembers is the state SDL has.
#include <SDL2/SDL.h>

#include "engine/gfx/DrawList.h"

namespace engine::gfx {

class Rasteriser {
 public:
  /// Starts SDL's draw state where the rasteriser believes it is.
  explicit Rasteriser(SDL_Renderer* sdl);

  /// Clears `target` to opaque black and draws the whole list on it.
  void run(const DrawList& list, SDL_Texture* target);
  /// Fills the current render target with one colour.
  void clear(SDL_Color colour);

 private:
  void execute(const DrawList& list, const DrawCommand& c);
  void useDrawBlend(SDL_BlendMode blend);
  void useDrawColour(SDL_Color colour);
  static void useTexture(const DrawCommand& c);

  SDL_Renderer* sdl_;
  SDL_BlendMode drawBlend_ = SDL_BLENDMODE_NONE;
  SDL_Color drawColour_{0, 0, 0, 255};
};

}  // namespace engine::gfx
