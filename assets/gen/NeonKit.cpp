/*
 * Paints the building blocks of the neon look onto a Canvas. Shapes are filled from a signed
 * distance, negative inside, plus a colour function over a bounding rectangle; the pixel effects
 * instead rewrite what is already painted, so they must run after the shapes they are meant to
 * affect. glassPanel layers body, glow and highlight and then hands the box to rimLine. Nothing is
 * remembered between calls: randomness comes from the Rng or seed passed in.
 */
#include "NeonKit.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace assetgen::neon {
namespace {

// Rounds outward so a fractional edge keeps its partly covered pixels. With cx 20, hw 19.5 and pad
// 1 the x range is -0.5 to 40.5, which becomes -1 to 41, so the result may reach past the canvas.
Rect boxBounds(Box b, float pad) {
  return {static_cast<int>(std::floor(b.cx - b.hw - pad)), static_cast<int>(std::floor(b.cy - b.hh - pad)),
          static_cast<int>(std::ceil(b.cx + b.hw + pad)), static_cast<int>(std::ceil(b.cy + b.hh + pad))};
}

float boxSdf(Box b, float x, float y) { return sdf::roundRect(x, y, b.cx, b.cy, b.hw, b.hh, b.radius); }

}  // namespace

void glassPanel(Canvas& c, Box box, Col tint, float rimWidth, float fillAlpha) {
  const Col deep = mix(palette::kNight, tint, 0.10f).withAlpha(fillAlpha);
  const Col lit = mix(palette::kNight, tint, 0.35f).withAlpha(fillAlpha);
  const float top = box.cy - box.hh, height = 2 * box.hh;
  c.fill(boxBounds(box, 1), [&](float x, float y) { return boxSdf(box, x, y); },
         [&](float, float y) { return mix(lit, deep, clamp01((y - top) / height)); });
  // Inner glow: strongest at the rim, gone a third of the way in.
  const float reach = std::clamp(std::min(box.hw, box.hh) * 0.5f, 3.0f, 16.0f);
  c.fill(boxBounds(box, 1), [&](float x, float y) { return boxSdf(box, x, y); },
         [&](float x, float y) {
           // The distance is negative inside, so its negation is the depth below the rim. With hw
           // = hh = 20 the reach is 10 px, and at depth 5 k is 0.5^2.2, about 0.22.
           const float depth = -boxSdf(box, x, y);
           const float k = std::pow(1.0f - clamp01(depth / reach), 2.2f);
           return tint.withAlpha(0.6f * k);
         },
         Blend::Add);
  // Glassy highlight on the upper half.
  c.fill(boxBounds(box, 1),
         [&](float x, float y) {
           // The larger of two distances is the overlap of two shapes: the inset box and
           // everything above the centre line. The alpha reaches 0 at that line, so the cut leaves
           // no visible edge.
           return std::max(boxSdf({box.cx, box.cy, box.hw - rimWidth * 1.5f, box.hh - rimWidth * 1.5f, box.radius}, x, y),
                           y - box.cy);
         },
         [&](float, float y) { return palette::kWhite.withAlpha(0.10f * clamp01(1.0f - (y - top) / box.hh)); },
         Blend::Add);
  rimLine(c, box, tint, rimWidth);
}

void rimLine(Canvas& c, Box box, Col tint, float rimWidth, Blend mode) {
  // The line spreads half its width to both sides of this path, so the path is pulled in by the
  // same half to stay within the box. The corner radius shrinks along with it, down to 0.
  const Box inner{box.cx, box.cy, box.hw - rimWidth * 0.5f, box.hh - rimWidth * 0.5f,
                  std::max(0.0f, box.radius - rimWidth * 0.5f)};
  c.fill(boxBounds(box, 1), [&](float x, float y) { return sdf::outline(boxSdf(inner, x, y), rimWidth * 0.5f); },
         [&](float, float) { return mix(tint, palette::kWhite, 0.35f); }, mode);
  // A hot white core inside the rim line.
  c.fill(boxBounds(box, 1),
         [&](float x, float y) { return sdf::outline(boxSdf(inner, x, y), std::max(0.35f, rimWidth * 0.18f)); },
         [&](float, float) { return palette::kWhite.withAlpha(0.8f); }, mode);
}

void glowUnder(Canvas& c, int radius, Col tint, float strength) {
  Canvas halo = c.glow(radius, tint, strength);
  // The picture is drawn over its halo while `c` still holds it; only then may the move replace
  // `c`.
  halo.draw(c, 0, 0);
  c = std::move(halo);
}

void scanlines(Canvas& c, int period, float strength) {
  // `period` must be positive, or y would not advance. Alpha is left alone, so the darkened rows
  // stay as opaque as before.
  for (int y = 0; y < c.height(); y += period)
    for (int x = 0; x < c.width(); ++x) {
      Px& p = c.at(x, y);
      p.r *= 1 - strength;
      p.g *= 1 - strength;
      p.b *= 1 - strength;
    }
}

void grain(Canvas& c, float amount, std::uint32_t seed) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      Px& p = c.at(x, y);
      // Maps a hash of 0 to 1 - amount and a hash of 1 to 1 + amount; an amount of 0.12 scales by
      // 0.88 to 1.12.
      const float k = 1.0f + amount * (hash2(x, y, seed) * 2.0f - 1.0f);
      p.r = std::max(0.0f, p.r * k);
      p.g = std::max(0.0f, p.g * k);
      p.b = std::max(0.0f, p.b * k);
    }
}

void glitchBands(Canvas& c, Rng& rng, int bands, int maxShift, int maxBandHeight) {
  std::vector<Px> row(static_cast<size_t>(c.width()));
  for (int i = 0; i < bands; ++i) {
    const int h = rng.integer(1, maxBandHeight);
    // A band taller than the canvas starts at row 0, and the loop below stops at the last row.
    const int y0 = rng.integer(0, std::max(0, c.height() - h));
    const int shift = rng.integer(-maxShift, maxShift);
    for (int y = y0; y < std::min(c.height(), y0 + h); ++y) {
      // The row is copied first because the shifted writes would overwrite pixels still to be
      // read.
      for (int x = 0; x < c.width(); ++x) row[static_cast<size_t>(x)] = c.at(x, y);
      // The remainder of a negative number is negative in C++, hence the second wrap: width 100, x
      // 0 and shift 30 give -30, then 70.
      for (int x = 0; x < c.width(); ++x)
        c.at(x, y) = row[static_cast<size_t>(((x - shift) % c.width() + c.width()) % c.width())];
    }
  }
}

void chromaSplit(Canvas& c, int dx) {
  const Canvas src = c;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const Px& left = src.at(std::clamp(x + dx, 0, c.width() - 1), y);
      const Px& right = src.at(std::clamp(x - dx, 0, c.width() - 1), y);
      const Px& mid = src.at(x, y);
      Px& d = c.at(x, y);
      // Taking the largest alpha keeps the colour fringes visible where they stick out past the
      // silhouette.
      d = {left.r, mid.g, right.b, std::max({left.a, mid.a, right.a})};
    }
}

Canvas whiteHot(const Canvas& src, float keep) {
  Canvas out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const Px& s = src.at(x, y);
      // White at alpha a is stored as a in each channel, so the white share is scaled by alpha and
      // clear pixels stay clear. With keep 0.2, red 0.1 and alpha 0.5 the new red is 0.02 + 0.4 =
      // 0.42.
      const float w = s.a * (1.0f - keep);
      out.at(x, y) = {s.r * keep + w, s.g * keep + w, s.b * keep + w, s.a};
    }
  return out;
}

void line(Canvas& c, float ax, float ay, float bx, float by, float halfWidth, Col col, Blend mode) {
  const Rect area{static_cast<int>(std::min(ax, bx) - halfWidth - 2), static_cast<int>(std::min(ay, by) - halfWidth - 2),
                  static_cast<int>(std::max(ax, bx) + halfWidth + 3), static_cast<int>(std::max(ay, by) + halfWidth + 3)};
  c.fill(area, [&](float x, float y) { return sdf::segment(x, y, ax, ay, bx, by, halfWidth); },
         [&](float, float) { return col; }, mode);
}

void dot(Canvas& c, float cx, float cy, float r, Col col, Blend mode) {
  const Rect area{static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3),
                  static_cast<int>(cy + r + 3)};
  c.fill(area, [&](float x, float y) { return sdf::circle(x, y, cx, cy, r); }, [&](float, float) { return col; },
         mode);
}

void softLight(Canvas& c, float cx, float cy, float r, Col tint, float strength) {
  const Rect area{static_cast<int>(cx - r) - 1, static_cast<int>(cy - r) - 1, static_cast<int>(cx + r) + 2,
                  static_cast<int>(cy + r) + 2};
  c.shadeArea(area,
              [&](float x, float y) {
                const float d = std::hypot(x - cx, y - cy) / r;
                if (d >= 1.0f) return tint.withAlpha(0.0f);
                // A wide falloff plus a core confined to the inner quarter of the radius. The
                // centre gives k = 1.6, halfway out 0.25, so the peak alpha exceeds `strength`.
                const float k = std::pow(1.0f - d, 2.0f) + 0.6f * std::pow(std::max(0.0f, 1.0f - d * 4.0f), 2.0f);
                return mix(tint, palette::kWhite, std::pow(std::max(0.0f, 1.0f - d * 3.0f), 2.0f))
                    .withAlpha(strength * k);
              },
              Blend::Add);
}

}  // namespace assetgen::neon
