#pragma once
// Shared by the renderer tests: a temporary asset directory with a small manifest and
// PNG strips drawn pixel by pixel, a headless renderer over it, and the last presented
// frame read back through a screenshot.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/Renderer.h"

namespace gfxtest {

namespace fs = std::filesystem;
using engine::gfx::Colour;

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

/// Within `tolerance` per channel (filtering and rounding differ by a unit or two).
inline bool near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

/// A fresh directory under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "fbgfx-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

/// Writes a w x h PNG whose pixel colours `paint(x, y)` gives as 0xAARRGGBB.
inline void writePng(const std::string& path, int w, int h, const std::function<std::uint32_t(int, int)>& paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = paint(x, y);
  }
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

inline void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

/// A frame read back from a PNG.
class Frame {
 public:
  explicit Frame(const std::string& png) {
    if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Frame() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb at(int x, int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                             y * surface_->pitch);
    const std::uint32_t p = row[x];
    return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  }
  /// Smallest rectangle holding every pixel brighter than black; w 0 when there is none.
  SDL_Rect litBox() const {
    int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (!(at(x, y) == kBlack)) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

/// A headless renderer over a temporary asset directory holding:
///  sBlock  2 frames of 20x10, frame 0 red, frame 1 green, origin top-left;
///  sArrow  20x10, left half red, right half blue, origin at its centre (10, 5);
///  sWhite  8x8 opaque white, origin top-left;
///  sTile   2 frames of 4x4, frame 0 red, frame 1 blue (a background);
///  sGone   listed, but its file is missing.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writePng(dir.file("sBlock.png"), 40, 10, [](int x, int) { return x < 20 ? 0xFFFF0000u : 0xFF00FF00u; });
    writePng(dir.file("sArrow.png"), 20, 10, [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF0000FFu; });
    writePng(dir.file("sWhite.png"), 8, 8, [](int, int) { return 0xFFFFFFFFu; });
    writePng(dir.file("sTile.png"), 8, 4, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF0000FFu; });
    writeText(dir.file("manifest.json"), R"({"sprites":[
      {"name":"sBlock","file":"sBlock.png","frames":2},
      {"name":"sArrow","file":"sArrow.png","originX":10,"originY":5},
      {"name":"sWhite","file":"sWhite.png"},
      {"name":"sTile","file":"sTile.png","frames":2},
      {"name":"sGone","file":"sGone.png"}],"sounds":[]})");
    r = engine::gfx::Renderer::createHeadless();
    ASSERT_NE(r, nullptr);
    ::testing::internal::CaptureStderr();
    loaded = r->loadAssets(dir.path().string());
    loadLog = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded);
    block = r->sprite("sBlock");
    arrow = r->sprite("sArrow");
    white = r->sprite("sWhite");
    tile = r->sprite("sTile");
  }

  /// Ends the frame and reads it back.
  std::unique_ptr<Frame> finish() {
    r->endFrame();
    return shot();
  }
  /// The last presented frame, through a screenshot.
  std::unique_ptr<Frame> shot() {
    const std::string png = dir.file("shot.png");
    EXPECT_TRUE(r->screenshot(png));
    return std::make_unique<Frame>(png);
  }

  TempDir dir;
  std::unique_ptr<engine::gfx::Renderer> r;
  bool loaded = false;
  std::string loadLog;
  engine::gfx::SpriteId block = engine::gfx::kNoSprite, arrow = engine::gfx::kNoSprite,
                        white = engine::gfx::kNoSprite, tile = engine::gfx::kNoSprite;
};

}  // namespace gfxtest
