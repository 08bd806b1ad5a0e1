#pragma once
// A floating-point RGBA picture with premultiplied alpha, and the compositing the painters use.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Colour.h"

namespace assetgen {

/// One premultiplied pixel.
struct Px {
  float r = 0, g = 0, b = 0, a = 0;
};

/// How a painted colour combines with what is already there.
enum class Blend { Over, Add, Erase };

/// Axis-aligned pixel rectangle [x0, x1) x [y0, y1).
struct Rect {
  int x0, y0, x1, y1;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height) {}

  int width() const { return w_; }
  int height() const { return h_; }
  Rect bounds() const { return {0, 0, w_, h_}; }
  Px& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Px& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

  /// Combines straight colour `c`, weighted by `cover` (0..1), into pixel (x, y).
  void blend(int x, int y, Col c, float cover, Blend mode) {
    const float a = clamp01(c.a * cover);
    if (a <= 0.0f) return;
    Px& d = at(x, y);
    switch (mode) {
      case Blend::Over:
        d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
        break;
      case Blend::Add:
        d = {d.r + c.r * a, d.g + c.g * a, d.b + c.b * a, std::min(1.0f, d.a + a)};
        break;
      case Blend::Erase:
        d = {d.r * (1 - a), d.g * (1 - a), d.b * (1 - a), d.a * (1 - a)};
        break;
    }
  }

  /// Paints every pixel of `area` whose centre lies inside the shape: `sdf(x, y)` is the signed
  /// distance in pixels (negative inside), giving one pixel of anti-aliasing; `shade(x, y)` the colour.
  template <class Sdf, class Shade>
  void fill(Rect area, Sdf sdf, Shade shade, Blend mode = Blend::Over) {
    const Rect r = clipped(area);
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float cover = clamp01(0.5f - sdf(px, py));
        if (cover > 0.0f) blend(x, y, shade(px, py), cover, mode);
      }
  }

  /// Paints `shade(x, y)` over the whole of `area` (a gradient, noise, scanlines).
  template <class Shade>
  void shadeArea(Rect area, Shade shade, Blend mode = Blend::Over) {
    fill(area, [](float, float) { return -1.0f; }, shade, mode);
  }

  /// Composites `src` with its top-left corner at (dx, dy), tinted (channels multiplied) and faded.
  void draw(const Canvas& src, int dx, int dy, Blend mode = Blend::Over, float alpha = 1.0f,
            Col tint = palette::kWhite);

  /// Multiplies every pixel's alpha (and so its premultiplied colour) by `mask(x, y)`.
  template <class Mask>
  void applyMask(Mask mask) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const float m = clamp01(mask(x + 0.5f, y + 0.5f));
        Px& p = at(x, y);
        p = {p.r * m, p.g * m, p.b * m, p.a * m};
      }
  }

  /// A copy blurred by three box passes of `radius` (close to a Gaussian).
  Canvas blurred(int radius) const;
  /// A glow: this picture's alpha blurred by `radius`, in colour `c` at strength `k`.
  Canvas glow(int radius, Col c, float k) const;
  /// The alpha silhouette in one colour.
  Canvas silhouette(Col c) const;
  /// The part [x, x + w) x [y, y + h) as a new canvas.
  Canvas crop(int x, int y, int w, int h) const;

  /// Straight-alpha 8-bit RGBA bytes, row after row.
  std::vector<unsigned char> toRgba8() const;

 private:
  Rect clipped(Rect r) const {
    return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w_), std::min(r.y1, h_)};
  }

  int w_ = 0, h_ = 0;
  std::vector<Px> px_;
};

/// A sprite's frames, all of the sprite's size.
using Strip = std::vector<Canvas>;

/// Saves `frames` side by side as one RGBA PNG; returns false (and says why on stderr) on failure.
bool savePng(const Strip& frames, const std::string& path);
/// Saves one canvas as PNG.
bool savePng(const Canvas& canvas, const std::string& path);

}  // namespace assetgen
