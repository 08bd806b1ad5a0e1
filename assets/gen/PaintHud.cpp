// Stage furniture and HUD: walls, energy fields and their gauge, spare balls, progress bar, stars,
// and the full-screen flash.
#include <cmath>

#include "NeonKit.h"
#include "Painters.h"
#include "Shapes.h"

namespace assetgen {
namespace {

using neon::dot;
using neon::line;

// A wall: a dark glass rail whose inner edge carries a neon line and tick marks.
Strip paintWall(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const bool vertical = entry.height > entry.width;
  const float len = static_cast<float>(vertical ? entry.height : entry.width);
  const float thick = static_cast<float>(vertical ? entry.width : entry.height);
  const Col tint = entry.colour("colour", palette::kCyan);
  // Coordinates along (u) and across (v) the rail; v = 0 on the outer edge.
  auto uv = [&](float x, float y, float& u, float& v) {
    u = vertical ? y : x;
    v = vertical ? x : y;
    if (entry.text("inner", "high") == "low") v = thick - v;
  };
  c.shadeArea(c.bounds(), [&](float x, float y) {
    float u, v;
    uv(x, y, u, v);
    const float n = fbm(u / 40.0f, v / 12.0f, 7, 3);
    return mix(hex(0x0A0818), mix(palette::kNight, tint, 0.22f), v / thick * (0.6f + 0.4f * n)).withAlpha(0.85f);
  });
  // The lit inner edge and a second, thinner line.
  c.shadeArea(c.bounds(), [&](float x, float y) {
    float u, v;
    uv(x, y, u, v);
    const float d1 = std::abs(v - (thick - 3.0f)), d2 = std::abs(v - (thick - 10.0f));
    const float a = std::exp(-d1 * d1 / 2.0f) + 0.45f * std::exp(-d2 * d2 / 0.6f) + 0.35f * std::exp(-d1 / 5.0f);
    return mix(tint, palette::kWhite, clamp01(std::exp(-d1 * d1 / 0.8f))).withAlpha(clamp01(a));
  }, Blend::Add);
  // Tick marks every 40 px, a longer one every 200.
  for (float u = 20; u < len; u += 40) {
    const bool major = std::fmod(u - 20.0f, 200.0f) < 1.0f;
    const float v0 = thick - 12.0f, v1 = v0 - (major ? 14.0f : 6.0f);
    if (vertical) line(c, v0, u, v1, u, 0.6f, tint.withAlpha(0.8f), Blend::Add);
    else line(c, u, v0, u, v1, 0.6f, tint.withAlpha(0.8f), Blend::Add);
  }
  neon::scanlines(c, 3, 0.15f);
  return strip;
}

// Energy field looks (256 x 32): a barrier of light between two emitter posts.
// `level` 0 idle .. 1 fully charged; `broken` a sputtering, torn barrier.
void fieldLook(Canvas& c, float level, bool broken, Rng& rng) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height()), cy = h / 2;
  const Col core = broken ? hex(0xFF6A3D) : palette::kCyan;
  const Col edge = broken ? palette::kRed : palette::kMagenta;
  // The sheet of energy: a soft band, brighter with the level, with travelling ripples.
  const float phase = rng.real(0, 6.28f);
  c.shadeArea({6, 2, c.width() - 6, c.height() - 2}, [&](float x, float y) {
    const float across = std::abs(y - cy) / (h / 2 - 2);
    float k = (0.15f + 0.55f * level) * std::exp(-across * across * 3.0f);
    k *= 0.75f + 0.25f * std::sin(x * 0.21f + phase) * std::sin(x * 0.057f - phase);
    if (broken) k *= valueNoise(x / 9.0f, phase, 91) > 0.45f ? 1.0f : 0.1f;
    return mix(core, palette::kWhite, k * 0.6f).withAlpha(clamp01(k));
  }, Blend::Add);
  // Edge lines top and bottom.
  for (float yy : {3.0f, h - 3.0f})
    c.shadeArea({6, static_cast<int>(yy) - 2, c.width() - 6, static_cast<int>(yy) + 3}, [&](float x, float y) {
      const float d = std::abs(y - yy);
      float a = (0.35f + 0.65f * level) * std::exp(-d * d / 0.7f);
      if (broken && hash2(static_cast<int>(x) / 12, static_cast<int>(yy), 3 + static_cast<std::uint32_t>(phase * 10)) < 0.4f) a = 0;
      return mix(edge, palette::kWhite, 0.3f * level).withAlpha(clamp01(a));
    }, Blend::Add);
  // Electric arcs: jagged lines across the length, more with the level.
  const int arcs = broken ? 3 : static_cast<int>(level * 4);
  for (int i = 0; i < arcs; ++i) {
    float x = 8, y = cy + rng.real(-4, 4);
    while (x < w - 8) {
      const float nx = std::min(w - 8, x + rng.real(6, 18)), ny = std::clamp(cy + rng.real(-10, 10), 4.0f, h - 4);
      if (!broken || rng.real() < 0.6f)
        line(c, x, y, nx, ny, 0.5f, mix(core, palette::kWhite, 0.7f).withAlpha(0.8f), Blend::Add);
      x = nx;
      y = ny;
    }
  }
  // Emitter posts at both ends.
  for (float px : {4.0f, w - 4.0f}) {
    c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, px, cy, 3.5f, h / 2 - 1, 2); },
           [&](float, float y) { return mix(hex(0xE0F0FF), edge, std::abs(y - cy) / cy); });
    dot(c, px, cy, 2.0f, palette::kWhite);
  }
}

Strip paintField(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const std::string state = entry.text("state", "rest");
  for (int f = 0; f < entry.frames; ++f) {
    Rng rng = Rng::fromName(entry.name, static_cast<std::uint64_t>(f));
    Canvas& c = strip[static_cast<size_t>(f)];
    if (state == "broken") {
      fieldLook(c, 0.25f + 0.5f * rng.real(), true, rng);
      neon::glitchBands(c, rng, 3, 10, 4);
      // Frame 1 is the one that puffs smoke: give it a burst at both posts.
      if (f == 1)
        for (float px : {4.0f, entry.width - 4.0f}) neon::softLight(c, px, entry.height / 2.0f, 14, palette::kOrange, 0.9f);
    } else {
      const float level = state == "rest" ? 0.0f : static_cast<float>(f) / std::max(1, entry.frames - 1);
      fieldLook(c, level, false, rng);
    }
    neon::scanlines(c, 2, 0.2f);
  }
  return strip;
}

// The field's base plate: a dark rail under the barrier with lit end caps.
Strip paintPlate(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, w / 2, h - 5, w / 2 - 1, 4, 2); },
         [&](float, float y) { return mix(hex(0x2A2F48), hex(0x0C0D18), clamp01((y - h + 9) / 8)); });
  c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::roundRect(x, y, w / 2, h - 5, w / 2 - 1, 4, 2), 0.5f); },
         [&](float, float) { return palette::kCyan.withAlpha(0.6f); }, Blend::Add);
  for (float px : {5.0f, w - 5.0f}) {
    c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, px, h / 2, 5, h / 2 - 0.5f, 2.5f); },
           [&](float, float y) { return mix(hex(0x3A4060), hex(0x141624), y / h); });
    line(c, px, 4, px, h - 4, 0.8f, palette::kMagenta.withAlpha(0.9f), Blend::Add);
  }
  return strip;
}

// Energy gauge: ten cells, frame g lighting the first g, coloured from red (low) to cyan (full).
Strip paintGauge(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float cellW = entry.width / 10.0f, h = static_cast<float>(entry.height);
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    const Col lit = f <= 3 ? mix(palette::kRed, palette::kOrange, f / 3.0f) : mix(palette::kYellow, palette::kCyan, (f - 4) / 6.0f);
    for (int i = 0; i < 10; ++i) {
      const bool on = i < f;
      const float cx = cellW * (i + 0.5f);
      c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, cx, h / 2, cellW / 2 - 1.2f, h / 2 - 0.5f, 1); },
             [&](float, float) { return on ? mix(lit, palette::kWhite, 0.35f) : hex(0x30304A, 0.5f); });
    }
  }
  return strip;
}

// Spare balls: frame n shows n small balls in a row.
Strip paintSpareBalls(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float r = entry.height * 0.3f, step = r * 2.4f;
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    for (int i = 0; i < f; ++i) {
      const float cx = r + 3 + step * i, cy = entry.height / 2.0f;
      c.fill(c.bounds(), [&](float x, float y) { return sdf::circle(x, y, cx, cy, r); },
             [&](float x, float y) {
               const float d = std::hypot(x - cx + r * 0.3f, y - cy + r * 0.3f) / (r * 1.6f);
               return mix(palette::kWhite, palette::kCyan, clamp01(d * 1.5f));
             });
      c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r - 0.6f, 0.6f); },
             [&](float, float) { return palette::kMagenta; }, Blend::Add);
    }
    neon::glowUnder(c, 3, palette::kCyan, 0.8f);
  }
  return strip;
}

// Progress bar: a long bright bar with a hot core, cyan at the start running to magenta.
Strip paintProgress(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height), cy = h / 2;
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float across = std::abs(y - cy) / cy;
    const Col col = mix(palette::kCyan, palette::kMagenta, x / w);
    const float a = across < 0.55f ? 1.0f : std::exp(-(across - 0.55f) * 6.0f);
    const float seg = std::fmod(x, 12.0f) < 1.0f ? 0.6f : 1.0f;  // fine segment marks
    return mix(col, palette::kWhite, std::exp(-across * across * 8.0f) * 0.6f).withAlpha(a * seg);
  });
  return strip;
}

// Stars: frame 0 the empty slot, frame 1 the earned gold star.
Strip paintStars(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float cx = entry.width / 2.0f, cy = entry.height / 2.0f + entry.height * 0.03f, r = entry.width * 0.42f;
  const auto star = sdf::starPoints(cx, cy, r, r * 0.45f, 5);
  const auto inner = sdf::starPoints(cx, cy, r * 0.78f, r * 0.35f, 5);
  {
    Canvas& c = strip[0];
    c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, star); },
           [&](float, float) { return hex(0x181830, 0.75f); });
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, star) + 2, 2.5f); },
           [&](float, float) { return hex(0x8090B0); });
    neon::scanlines(c, 4, 0.2f);
  }
  {
    Canvas& c = strip[1];
    c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, star); },
           [&](float x, float y) {
             const float d = std::hypot(x - cx + r * 0.2f, y - cy + r * 0.3f) / r;
             return mix(hex(0xFFFBE0), mix(palette::kYellow, palette::kOrange, clamp01(d - 0.3f)), clamp01(d * 1.3f));
           });
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, inner), 1.5f); },
           [&](float, float) { return palette::kWhite.withAlpha(0.7f); }, Blend::Add);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, star) + 1.5f, 2.0f); },
           [&](float, float) { return hex(0xFFF4B0); });
    neon::glowUnder(c, 10, palette::kOrange, 1.3f);
  }
  return strip;
}

// Full-screen flash (tinted at draw): white, a little stronger at the edges, with scanlines.
Strip paintScreenFlash(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = entry.width / 2.0f, cy = entry.height / 2.0f;
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float d = std::hypot((x - cx) / cx, (y - cy) / cy) / 1.414f;
    const float scan = static_cast<int>(y) % 3 == 0 ? 0.85f : 1.0f;
    return palette::kWhite.withAlpha((0.55f + 0.45f * d * d) * scan);
  });
  return strip;
}

}  // namespace

void addHudPainters(PainterTable& table) {
  table["wall"] = paintWall;
  table["field"] = paintField;
  table["plate"] = paintPlate;
  table["gauge"] = paintGauge;
  table["spareBalls"] = paintSpareBalls;
  table["progress"] = paintProgress;
  table["stars"] = paintStars;
  table["screenFlash"] = paintScreenFlash;
}

}  // namespace assetgen
