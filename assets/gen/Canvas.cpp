/*
 * Composites, blurs and exports the floating-point pictures. Colour stays premultiplied by alpha
 * throughout, which lets layers and blurs combine by plain sums; only the 8-bit export divides it
 * out again. A glow is built by flattening a picture to one colour, blurring it and scaling the
 * result. Saving converts each frame to bytes and copies it into its own column range of one wide
 * SDL surface.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace assetgen {

void Canvas::draw(const Canvas& src, int dx, int dy, Blend mode, float alpha, Col tint) {
  // Clips to the overlap of both pictures, so the loops need no bounds checks. With dx = -10 the
  // target starts at 0 and reads source column 10, which is what crop relies on.
  const int x0 = std::max(0, dx), y0 = std::max(0, dy);
  const int x1 = std::min(w_, dx + src.width()), y1 = std::min(h_, dy + src.height());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Px& s = src.at(x - dx, y - dy);
      // Colour is tested as well as alpha, so a pixel that has light but no coverage is still
      // drawn.
      if (s.a <= 0.0f && s.r + s.g + s.b <= 0.0f) continue;
      Px& d = at(x, y);
      // Only the tint's colour channels count; its alpha is ignored, and fading comes from
      // `alpha`.
      const float r = s.r * tint.r * alpha, g = s.g * tint.g * alpha, b = s.b * tint.b * alpha;
      const float a = s.a * alpha;
      switch (mode) {
        case Blend::Over:
          d = {r + d.r * (1 - a), g + d.g * (1 - a), b + d.b * (1 - a), a + d.a * (1 - a)};
          break;
        case Blend::Add:
          d = {d.r + r, d.g + g, d.b + b, std::min(1.0f, d.a + a)};
          break;
        case Blend::Erase:
          d = {d.r * (1 - a), d.g * (1 - a), d.b * (1 - a), d.a * (1 - a)};
          break;
      }
    }
}

namespace {

// One horizontal box pass of half-width r over premultiplied pixels, edges treated as transparent.
void boxPassRows(const std::vector<Px>& in, std::vector<Px>& out, int w, int h, int r) {
  // Always divides by the full window, even where it hangs over an edge. With r = 1, column 0 is
  // the sum of columns 0 and 1 divided by 3, so borders fade out.
  const float inv = 1.0f / static_cast<float>(2 * r + 1);
  for (int y = 0; y < h; ++y) {
    const Px* row = &in[static_cast<size_t>(y) * w];
    Px sum{};
    for (int x = -r; x <= r; ++x)
      if (x >= 0 && x < w) sum = {sum.r + row[x].r, sum.g + row[x].g, sum.b + row[x].b, sum.a + row[x].a};
    for (int x = 0; x < w; ++x) {
      out[static_cast<size_t>(y) * w + x] = {sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv};
      // Slides the window from [x-r, x+r] to the one centred on x+1, so the cost per pixel doesn't
      // grow with the radius.
      const int add = x + r + 1, sub = x - r;
      if (add < w) sum = {sum.r + row[add].r, sum.g + row[add].g, sum.b + row[add].b, sum.a + row[add].a};
      if (sub >= 0) sum = {sum.r - row[sub].r, sum.g - row[sub].g, sum.b - row[sub].b, sum.a - row[sub].a};
    }
  }
}

std::vector<Px> transposed(const std::vector<Px>& in, int w, int h) {
  std::vector<Px> out(in.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[static_cast<size_t>(x) * h + y] = in[static_cast<size_t>(y) * w + x];
  return out;
}

}  // namespace

Canvas Canvas::blurred(int radius) const {
  if (radius <= 0) return *this;
  Canvas out(w_, h_);
  std::vector<Px> a = px_, b(px_.size());
  // Each pass widens the spread by `radius`: with radius 2, a single pixel reaches 6 pixels to
  // either side.
  for (int pass = 0; pass < 3; ++pass) {
    boxPassRows(a, b, w_, h_, radius);
    a.swap(b);
  }
  // Turning columns into rows lets the same row pass blur vertically. Width and height must be
  // swapped until the second transpose restores them.
  a = transposed(a, w_, h_);
  for (int pass = 0; pass < 3; ++pass) {
    boxPassRows(a, b, h_, w_, radius);
    a.swap(b);
  }
  out.px_ = transposed(a, h_, w_);
  return out;
}

Canvas Canvas::silhouette(Col c) const {
  Canvas out(w_, h_);
  for (size_t i = 0; i < px_.size(); ++i) {
    const float a = px_[i].a * c.a;
    out.px_[i] = {c.r * a, c.g * a, c.b * a, a};
  }
  return out;
}

Canvas Canvas::glow(int radius, Col c, float k) const {
  Canvas out = silhouette(c).blurred(radius);
  // Colour may exceed 1 when k is large, but alpha is held to 0..1 because it is a coverage.
  for (Px& p : out.px_) p = {p.r * k, p.g * k, p.b * k, clamp01(p.a * k)};
  return out;
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
  Canvas out(w, h);
  // Parts of the requested area outside this picture are clipped by draw and stay transparent.
  out.draw(*this, -x, -y);
  return out;
}

std::vector<unsigned char> Canvas::toRgba8() const {
  std::vector<unsigned char> bytes(px_.size() * 4);
  auto byte = [](float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < px_.size(); ++i) {
    const Px& p = px_[i];
    const float a = clamp01(p.a);
    // Additive paint can leave colour brighter than its coverage: keep the light, clip to white.
    const float inv = a > 0.0f ? 1.0f / a : 0.0f;
    bytes[i * 4 + 0] = byte(p.r * inv);
    bytes[i * 4 + 1] = byte(p.g * inv);
    bytes[i * 4 + 2] = byte(p.b * inv);
    bytes[i * 4 + 3] = byte(a);
  }
  return bytes;
}

bool savePng(const Strip& frames, const std::string& path) {
  if (frames.empty()) return false;
  // The first frame's size lays out the whole strip, so the frames must all match it.
  const int fw = frames[0].width(), fh = frames[0].height();
  const int n = static_cast<int>(frames.size());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, fw * n, fh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    std::fprintf(stderr, "fb_assetgen: cannot make a %dx%d surface: %s\n", fw * n, fh, SDL_GetError());
    return false;
  }
  auto* dst = static_cast<unsigned char*>(surface->pixels);
  for (int i = 0; i < n; ++i) {
    const std::vector<unsigned char> bytes = frames[static_cast<size_t>(i)].toRgba8();
    // Copied row by row because a surface row spans all the frames and its pitch may include
    // padding.
    for (int y = 0; y < fh; ++y)
      std::memcpy(dst + static_cast<size_t>(y) * surface->pitch + static_cast<size_t>(i) * fw * 4,
                  bytes.data() + static_cast<size_t>(y) * fw * 4, static_cast<size_t>(fw) * 4);
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "fb_assetgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

bool savePng(const Canvas& canvas, const std::string& path) { return savePng(Strip{canvas}, path); }

}  // namespace assetgen
