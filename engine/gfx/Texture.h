#pragma once
// An owned SDL texture that remembers the blend mode and modulation it last gave SDL,
// so a state call that changes nothing is skipped. Sprite and text textures get their
// drawing state from the Rasteriser instead, command by command.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/gfx/Colour.h"

namespace engine::gfx {

class Texture {
 public:
  Texture() = default;
  /// Takes ownership; sets alpha blending so the remembered state starts true.
  explicit Texture(SDL_Texture* texture);
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* get() const { return texture_; }
  explicit operator bool() const { return texture_ != nullptr; }
  /// Gives SDL only the parts of this state that differ from the last call.
  void use(SDL_BlendMode blend, Colour tint, std::uint8_t alpha);

 private:
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  Colour tint_ = colours::white;
  std::uint8_t alpha_ = 255;
};

/// A texture of the image in the application surface's pixel format (ARGB8888), which
/// SDL's software blitters handle several times faster than a converted format.
Texture textureFromSurface(SDL_Renderer* renderer, SDL_Surface* image);

/// True when every pixel of the image is fully opaque.
bool surfaceIsOpaque(SDL_Surface* image);

/// Alpha 0..1 as an SDL modulation byte.
std::uint8_t alphaByte(float alpha);

}  // namespace engine::gfx
