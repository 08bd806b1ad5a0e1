#pragma once
// What both backends share: the sprite table, fonts and text cache, every drawing call,
// capture and screenshots, and the two application surfaces (the frame being drawn and
// the one last presented, swapped at the end of each frame). A backend only creates the
// SDL renderer and shows a finished frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gfx/Fonts.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SdlLibraries.h"
#include "engine/gfx/SpriteTable.h"
#include "engine/gfx/TextCache.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

class RendererCore : public Renderer {
 public:
  ~RendererCore() override;

  bool loadAssets(const std::string& assetDir) override;
  SpriteId sprite(std::string_view name) const override;
  const SpriteInfo* info(SpriteId id) const override;

  void beginFrame() override;
  void setCamera(const Camera& camera) override;
  void beginGui() override;
  void endFrame() override;

  void setBlend(Blend blend) override;
  void setGlobalAlpha(float alpha) override;

  void drawSprite(SpriteId id, int frame, float x, float y, const DrawParams& p) override;
  void drawBackground(SpriteId id, int frame, float x, float y) override;
  void drawText(Font font, std::string_view text, float x, float y, HAlign h, VAlign v, float xscale, float yscale,
                float angle, const Corners& colours, float alpha) override;
  void textSize(Font font, std::string_view text, int& w, int& h) override;
  void drawLine(float x1, float y1, float x2, float y2, float width, Colour c1, Colour c2, float alpha) override;
  void drawRect(float x, float y, float w, float h, Colour c, float alpha) override;

  SpriteId capture(int x, int y, int w, int h) override;
  void releaseSprite(SpriteId id) override;
  SpriteId spriteFromMemory(const void* data, std::size_t size) override;
  bool setOrigin(SpriteId id, float originX, float originY) override;
  bool screenshot(const std::string& path) override;
  int dynamicSpriteCount() const override { return sprites_.dynamicCount(); }

  SDL_Renderer* sdlRenderer() override { return sdl_; }

 protected:
  explicit RendererCore(Uint32 subsystems) : libraries_(subsystems) {}
  bool librariesReady() const { return libraries_.ready(); }
  /// Takes ownership of the SDL objects (window and canvas may be null) and makes the
  /// application surfaces; false with a message on stderr on failure.
  bool attach(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* canvas);
  /// Puts a finished frame on screen; the core sets its own target again afterwards.
  virtual void present(SDL_Texture* frame) = 0;
  /// Fills the current render target with opaque black.
  void clearBlack();
  SDL_Window* window() const { return window_; }

 private:
  // Room (camera) or screen coordinates to application-surface pixels.
  struct View {
    float ox = 0, oy = 0, kx = 1, ky = 1;
    SDL_FPoint map(float x, float y) const { return {(x - ox) * kx, (y - oy) * ky}; }
  };
  View roomView() const;
  SDL_BlendMode sdlBlend() const;
  /// The region drawn on in the current coordinates (the camera's rectangle, or the screen).
  SDL_FRect visibleArea() const;
  /// The blend mode for drawing a sprite's texture at this alpha.
  SDL_BlendMode textureBlend(const SpriteSlot& slot, Uint8 alpha) const;
  /// Global alpha times a call's alpha, as a modulation byte.
  Uint8 drawAlpha(float alpha) const;
  bool loadSprites(const std::string& assetDir);
  bool loadFonts();
  void closeFonts();
  /// The text's cached image, rasterised on first use; null for empty text or no font.
  /// Lines of a text with line breaks are aligned as `align` says.
  TextImage* textImage(Font font, std::string_view text, HAlign align);
  /// A texture of the image (which stays the caller's); frames wrapped into rows when the
  /// strip is wider than the renderer allows. Sets `columns`.
  Texture makeTexture(SDL_Surface* image, const SpriteInfo& info, int& columns);
  SpriteId addImage(SDL_Surface* image, SpriteInfo info);
  /// Draws a whole texture onto a quad (corners clockwise from top-left) with a colour per corner.
  void drawQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, const std::array<SDL_Color, 4>& colours);
  void useDrawBlend(SDL_BlendMode blend);
  void useDrawColour(SDL_Color colour);

  SdlLibraries libraries_;  // first in, last out
  SDL_Window* window_ = nullptr;
  SDL_Surface* canvas_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  Texture drawing_, shown_;
  int maxTextureWidth_ = 0;  // 0: no limit

  SpriteTable sprites_;
  std::array<TTF_Font*, kFontCount> fonts_{};
  TextCache text_{256};

  Camera camera_;
  View view_;
  bool gui_ = false;
  Blend blend_ = Blend::Normal;
  float globalAlpha_ = 1;
  SDL_BlendMode drawBlend_ = SDL_BLENDMODE_NONE;
  SDL_Color drawColour_{0, 0, 0, 255};

  // Reused between calls so drawing does not allocate.
  std::string textScratch_;
  std::vector<SDL_Vertex> lineVertices_;
  std::vector<int> lineIndices_;
};

}  // namespace engine::gfx
