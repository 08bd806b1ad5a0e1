#pragma once
// The renderer: a 1280x720 application surface drawn in room coordinates through the
// view camera, a GUI layer in screen coordinates above it, and a presented frame that
// stays readable for capture and screenshots. Two backends: an SDL window
// (accelerated, letterboxed, resizable) and an offscreen software surface (--headless),
// which turns a frame into pixels only once something reads it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Colour.h"
#include "engine/gfx/Sprite.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::gfx {

inline constexpr int kViewWidth = 1280;
inline constexpr int kViewHeight = 720;

enum class Blend { Normal, Additive };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Fonts the game names: f1..f6, fontBig, fontNormal (DejaVu Sans, Latin and Cyrillic).
enum class Font { f1, f2, f3, f4, f5, f6, fontBig, fontNormal };
/// Font by its game name ("f4"); false when unknown.
bool fontByName(std::string_view name, Font& out);

struct Camera {
  float x = 0, y = 0, w = kViewWidth, h = kViewHeight;
};

/// Per-call drawing parameters; the defaults draw a sprite plainly.
struct DrawParams {
  float xscale = 1, yscale = 1;
  float angle = 0;  // degrees, counter-clockwise
  Colour tint = colours::white;
  float alpha = 1;
};

/// Four corner colours of a text (top-left, top-right, bottom-right, bottom-left).
struct Corners {
  Colour tl = colours::white, tr = colours::white, br = colours::white, bl = colours::white;
  static Corners all(Colour c) { return {c, c, c, c}; }
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// SDL window backend; null (with a message on stderr) when no display can be opened.
  static std::unique_ptr<Renderer> createWindow(const std::string& title);
  /// Offscreen software backend for headless runs; never needs a display.
  static std::unique_ptr<Renderer> createHeadless();

  /// Loads manifest.json, its PNG strips and the fonts from an asset directory.
  virtual bool loadAssets(const std::string& assetDir) = 0;

  /// Sprite by name; kNoSprite when unknown.
  virtual SpriteId sprite(std::string_view name) const = 0;
  /// Description of a sprite; null for kNoSprite or a released capture.
  virtual const SpriteInfo* info(SpriteId id) const = 0;

  // --- frame ---
  /// Clears the application surface to black and selects room drawing.
  virtual void beginFrame() = 0;
  virtual void setCamera(const Camera& camera) = 0;
  /// Switches to GUI drawing: screen coordinates, above everything drawn so far.
  virtual void beginGui() = 0;
  /// Shows the frame and keeps it as the "previous frame" for capture and screenshots.
  virtual void endFrame() = 0;

  // --- state ---
  virtual void setBlend(Blend blend) = 0;
  /// Multiplies the alpha of every later draw call (0..1).
  virtual void setGlobalAlpha(float alpha) = 0;

  // --- drawing (room coordinates, or screen coordinates after beginGui) ---
  /// Frame `frame` (wrapped into the strip) with the sprite's origin at (x, y). Alpha <= 0 draws nothing.
  virtual void drawSprite(SpriteId id, int frame, float x, float y, const DrawParams& p = {}) = 0;
  /// A room background: the sprite's frame tiled from (0,0) over the whole room view.
  virtual void drawBackground(SpriteId id, int frame, float x, float y) = 0;
  /// UTF-8 text; the alignment places (x, y) on the text's box; scale and angle about (x, y).
  virtual void drawText(Font font, std::string_view text, float x, float y, HAlign h, VAlign v, float xscale,
                        float yscale, float angle, const Corners& colours, float alpha) = 0;
  /// Width and height of a text at scale 1.
  virtual void textSize(Font font, std::string_view text, int& w, int& h) = 0;
  /// A line of the given width, shaded from c1 at (x1,y1) to c2 at (x2,y2).
  virtual void drawLine(float x1, float y1, float x2, float y2, float width, Colour c1, Colour c2, float alpha) = 0;
  /// A filled rectangle.
  virtual void drawRect(float x, float y, float w, float h, Colour c, float alpha) = 0;

  // --- capture ---
  /// Copies a rectangle (screen pixels) of the previous frame into a new sprite, origin top-left.
  virtual SpriteId capture(int x, int y, int w, int h) = 0;
  /// Releases a captured or URL-loaded sprite; other ids are left alone.
  virtual void releaseSprite(SpriteId id) = 0;
  /// Decodes a PNG/JPEG from memory into a new sprite (origin centred); kNoSprite on failure.
  virtual SpriteId spriteFromMemory(const void* data, std::size_t size) = 0;
  /// Moves a captured or loaded sprite's origin (its outline follows); false for other ids.
  virtual bool setOrigin(SpriteId id, float originX, float originY) = 0;
  /// Writes the last presented frame as PNG.
  virtual bool screenshot(const std::string& path) = 0;
  /// Number of live captured / loaded sprites (for leak checks).
  virtual int dynamicSpriteCount() const = 0;

  // --- window ---
  virtual void toggleFullscreen() = 0;
  /// Maps window pixels to view pixels (identity headless).
  virtual void windowToView(int wx, int wy, float& vx, float& vy) const = 0;
  virtual SDL_Renderer* sdlRenderer() = 0;  // for benchmarks comparing raw SDL calls
};

}  // namespace engine::gfx
