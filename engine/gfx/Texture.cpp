/*
 * Wraps an SDL texture with single ownership and a memory of its drawing state, and converts
 * surfaces for it. The memory holds only while blend and modulation change through use(); a direct
 * SDL call would leave it stale.
 */
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::gfx {

Texture::Texture(SDL_Texture* texture) : texture_(texture) {
  // Textures made from opaque images start with no blending; the remembered state must match SDL's.
  if (texture_) SDL_SetTextureBlendMode(texture_, blend_);
}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// The member defaults leave texture_ null first, so the assignment finds nothing to destroy.
Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = std::exchange(other.texture_, nullptr);
    // The remembered state travels with the texture, as SDL keeps these settings per texture.
    blend_ = other.blend_;
    tint_ = other.tint_;
    alpha_ = other.alpha_;
  }
  return *this;
}

void Texture::use(SDL_BlendMode blend, Colour tint, std::uint8_t alpha) {
  if (blend != blend_) {
    SDL_SetTextureBlendMode(texture_, blend);
    blend_ = blend;
  }
  if (tint != tint_) {
    SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
    tint_ = tint;
  }
  if (alpha != alpha_) {
    SDL_SetTextureAlphaMod(texture_, alpha);
    alpha_ = alpha;
  }
}

Texture textureFromSurface(SDL_Renderer* renderer, SDL_Surface* image) {
  if (!image) return Texture();
  if (image->format->format == SDL_PIXELFORMAT_ARGB8888) return Texture(SDL_CreateTextureFromSurface(renderer, image));
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return Texture();
  Texture texture(SDL_CreateTextureFromSurface(renderer, argb));
  // Only the converted copy is freed; the image passed in is left to the caller.
  SDL_FreeSurface(argb);
  return texture;
}

bool surfaceIsOpaque(SDL_Surface* image) {
  if (!image) return false;
  // Palette colours can carry alpha without an alpha mask, so paletted images go on to the pixel
  // scan.
  if (!image->format->Amask && !image->format->palette) return true;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    // Rows are found by pitch, in bytes, since a row may be padded beyond its pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_FreeSurface(argb);
  return opaque;
}

std::uint8_t alphaByte(float alpha) {
  // Clamping first keeps the result within a byte: 0.5 gives 127.5, rounded to 128, and 1.7 gives
  // 255.
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine::gfx
