/*
 * Lays out sprite strips in rows on one wide sheet and saves it as a PNG. A first pass picks a
 * scale and position for each sprite, which also fixes the sheet's height; only then can the
 * canvas be made and the second pass paint into it. The two passes are tied by index, so strips,
 * specs and placements must share one order, and each strip needs at least as many frames as are
 * shown.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Text.h"

namespace assetgen {
namespace {

constexpr int kSheetWidth = 2560;
constexpr int kRowHeight = 120;  // tallest a frame is shown
constexpr int kMaxFrames = 12;   // frames shown per sprite
constexpr int kGap = 14;
constexpr int kLabel = 18;

// Area-averaged shrink by `k` (<= 1); premultiplied pixels average correctly.
Canvas shrink(const Canvas& src, float k) {
  if (k >= 1.0f) {
    // Small sprites are blown up pixel for pixel, so their detail can be judged.
    const int f = static_cast<int>(k);
    // Enlarging uses whole factors only, so a scale from 1 up to just under 2 returns the sprite
    // unchanged.
    if (f <= 1) return src;
    Canvas out(src.width() * f, src.height() * f);
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x) out.at(x, y) = src.at(x / f, y / f);
    return out;
  }
  const int w = std::max(1, static_cast<int>(src.width() * k)), h = std::max(1, static_cast<int>(src.height() * k));
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source columns this pixel covers: at k = 0.5, x = 3 averages columns 6 and 7. The max
      // keeps at least one column in the range.
      const int x0 = static_cast<int>(x / k), x1 = std::max(x0 + 1, static_cast<int>((x + 1) / k));
      const int y0 = static_cast<int>(y / k), y1 = std::max(y0 + 1, static_cast<int>((y + 1) / k));
      Px sum{};
      int n = 0;
      for (int sy = y0; sy < std::min(y1, src.height()); ++sy)
        for (int sx = x0; sx < std::min(x1, src.width()); ++sx) {
          const Px& p = src.at(sx, sy);
          sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
          ++n;
        }
      // Divides by the pixels really read, so boxes cut off at the source's edge don't darken.
      if (n > 0) out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
  return out;
}

struct Placed {
  int x, y;
  float k;
  int shown;
};

}  // namespace

bool saveContactSheet(const std::vector<SpriteSpec>& entries, const std::vector<Strip>& strips, const std::string& path) {
  // First pass: where each sprite goes.
  std::vector<Placed> placed;
  int x = kGap, y = kGap, rowH = 0;
  for (const SpriteSpec& s : entries) {
    const int shown = std::min(s.frames, kMaxFrames);
    float k = static_cast<float>(kRowHeight) / s.height;
    // A height of 40 gives 3, 16 gives 7.5 and is capped at 4, 80 gives 1.5 and is held at 1, and
    // 240 shrinks to 0.5.
    k = k >= 2.0f ? std::min(4.0f, std::floor(k)) : std::min(1.0f, k);
    const float maxW = kSheetWidth - 2.0f * kGap;
    if ((s.width * k + 4) * shown > maxW) k = maxW / ((s.width + 4.0f) * shown);
    const int w = static_cast<int>((s.width * k + 4) * shown), h = static_cast<int>(s.height * k) + kLabel;
    if (x + w > kSheetWidth - kGap) {
      x = kGap;
      // rowH holds the tallest sprite of the row being closed, label included, so the next row
      // clears it.
      y += rowH + kGap;
      rowH = 0;
    }
    placed.push_back({x, y, k, shown});
    // Reserves at least 120 pixels, giving a narrow sprite's label some room beyond its frames.
    x += std::max(w, 120) + kGap;
    rowH = std::max(rowH, h);
  }
  // y moves only when a row wraps, so the last row's height is added here.
  const int height = y + rowH + kGap;
  Canvas sheet(kSheetWidth, height);
  const Col room = hex(0x05030C);
  sheet.shadeArea(sheet.bounds(), [&](float px, float py) {
    // Makes a checkerboard of 16-pixel squares: (20, 5) falls in square 1 + 0, which is odd and so
    // lighter.
    const bool odd = (static_cast<int>(px) / 16 + static_cast<int>(py) / 16) % 2 == 1;
    return odd ? room.scaled(1.9f) : room;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Placed& p = placed[i];
    const SpriteSpec& s = entries[i];
    for (int f = 0; f < p.shown; ++f) {
      const Canvas img = shrink(strips[i][static_cast<std::size_t>(f)], p.k);
      // Uses the same step per frame as the width in the first pass; the two must change together
      // or frames would leave their reserved space.
      const int fx = p.x + static_cast<int>((s.width * p.k + 4) * f), fy = p.y + kLabel;
      // Frame outline, so empty or faint frames still show their extent.
      sheet.shadeArea({fx - 1, fy - 1, fx + img.width() + 1, fy}, [](float, float) { return hex(0x303048); });
      sheet.shadeArea({fx - 1, fy + img.height(), fx + img.width() + 1, fy + img.height() + 1},
                      [](float, float) { return hex(0x303048); });
      sheet.draw(img, fx, fy);
    }
    // States the full frame count, so a sprite with 30 frames reads x30 although only 12 are
    // shown.
    const std::string label = s.name + " x" + std::to_string(s.frames) + " " + std::to_string(s.width) + "x" +
                              std::to_string(s.height);
    const Canvas text = renderText(label, Face::Sans, 11);
    sheet.draw(text, p.x, p.y + 1, Blend::Over, 1.0f, hex(0xC8D0E0));
  }
  return savePng(sheet, path);
}

}  // namespace assetgen
