#pragma once
// What both backends share: the sprite table, fonts and text cache, every drawing call,
// capture and screenshots. Drawing calls are recorded into a DrawList and turned into
// pixels by the Rasteriser, either at the end of every frame (a window shows every frame)
// or only when something looks at the frame: a screenshot, a capture, raw SDL access.
// Headless runs look at few of their frames, and rasterising a busy frame in software
// costs far more than running it, so they keep the last frame's list instead and draw it
// on demand; the pixels come out the same either way. A backend only creates the SDL
// renderer and shows a finished frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Rasteriser.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SdlLibraries.h"
#include "engine/gfx/SpriteTable.h"
#include "engine/gfx/TextCache.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

/// When recorded frames become pixels.
enum class Rasterise {
  EveryFrame,    // at endFrame, before the frame is shown
  WhenObserved,  // when the last frame is read (screenshot, capture, sdlRenderer)
};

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

  /// Rasterises a frame still waiting, so raw SDL drawing and reading see the true state.
  SDL_Renderer* sdlRenderer() override;

  Rasterise rasterise() const { return rasterise_; }
  /// True while the last frame is recorded but not yet drawn.
  bool framePending() const { return pending_; }
  /// Frames turned into pixels so far.
  int framesRasterised() const { return framesRasterised_; }

 protected:
  RendererCore(Uint32 subsystems, Rasterise rasterise) : libraries_(subsystems), rasterise_(rasterise) {}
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
  ViewTransform roomView() const;
  /// Draws the last frame's list onto the frame surface if it has not been drawn yet.
  void rasterisePending();
  /// Points the sprite table and text cache at the list being recorded, which outlives
  /// every list that may still draw a texture they let go of now.
  void retireIntoRecording();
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

  SdlLibraries libraries_;  // first in, last out
  SDL_Window* window_ = nullptr;
  SDL_Surface* canvas_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::optional<Rasteriser> raster_;
  Rasterise rasterise_;
  Texture frame_;  // the last frame's pixels, once rasterised
  int maxTextureWidth_ = 0;  // 0: no limit

  // The list being recorded and the last finished frame's; the two swap at endFrame.
  std::array<DrawList, 2> lists_;
  DrawList* recording_ = &lists_[0];
  DrawList* last_ = &lists_[1];
  bool pending_ = false;  // last_ is not yet on frame_
  int framesRasterised_ = 0;

  SpriteTable sprites_;
  std::array<TTF_Font*, kFontCount> fonts_{};
  TextCache text_{256};

  Camera camera_;
  ViewTransform view_;
  bool gui_ = false;
  Blend blend_ = Blend::Normal;
  float globalAlpha_ = 1;

  // Reused between calls so drawing does not allocate.
  std::string textScratch_;
  std::vector<SDL_Vertex> lineVertices_;
  std::vector<int> lineIndices_;
};

}  // namespace engine::gfx
