// Full-screen pictures: stage backgrounds (with their glitched frame), the level map, menus,
// the title's menu background and the grunge overlays.
#include <cmath>

#include "NeonKit.h"
#include "Painters.h"
#include "Shapes.h"

namespace assetgen {
namespace {

using neon::line;

float vignette(float x, float y, float w, float h) {
  // Both offsets run from -1 to 1 across the picture. The centre keeps full brightness, the middle
  // of a side edge 0.73, the middle of the top or bottom 0.55 and a corner 0.28.
  const float dx = (x / w - 0.5f) * 2, dy = (y / h - 0.5f) * 2;
  return clamp01(1.0f - 0.45f * (dx * dx * 0.6f + dy * dy));
}

// Circuit traces: random right-angled paths with a node at each end.
void traces(Canvas& c, Rng& rng, int count, Col col) {
  for (int i = 0; i < count; ++i) {
    // Starts are snapped to multiples of 40 and the legs below are whole multiples of 40, so the
    // traces run along the lines of the 40-px grid.
    float x = std::round(rng.real(0, c.width() / 40.0f)) * 40, y = std::round(rng.real(0, c.height() / 40.0f)) * 40;
    neon::dot(c, x, y, 2.5f, col.withAlpha(col.a * 1.5f), Blend::Add);
    const int legs = rng.integer(2, 5);
    for (int k = 0; k < legs; ++k) {
      // Alternating the axis makes the path turn at each joint. Nothing holds it inside the
      // picture, so a trace may run off the edge.
      const bool horizontal = k % 2 == 0;
      const float len = rng.integer(1, 5) * 40.0f * (rng.real() < 0.5f ? -1 : 1);
      const float nx = horizontal ? x + len : x, ny = horizontal ? y : y + len;
      line(c, x, y, nx, ny, 0.7f, col, Blend::Add);
      x = nx;
      y = ny;
    }
    // By now x and y hold the end of the last leg, which is where the closing ring belongs.
    // Doubling the alpha makes the node stand out from the line, and the cap keeps it at 1 or
    // less.
    c.fill(c.bounds(), [&](float px, float py) { return sdf::ring(px, py, x, y, 3.5f, 0.8f); },
           [&](float, float) { return col.withAlpha(std::min(1.0f, col.a * 2)); }, Blend::Add);
  }
}

// The stage look: night gradient, a nebula in the level's colours, the 40-px play grid the boxes
// sit on, circuit traces, a horizon glow behind the fields, scanlines and a vignette.
Canvas stageBase(const SpriteSpec& entry) {
  Canvas c(entry.width, entry.height);
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  const Col hue = entry.colour("colour", palette::kCyan), hue2 = entry.colour("colour2", palette::kMagenta);
  // This one seed feeds the noise, the rain columns, the traces, the lights and the grain, so
  // changing it changes them all together.
  const auto seed = static_cast<std::uint32_t>(entry.number("seed", 1));
  const std::string motif = entry.text("motif", "grid");
  // The layers are mixed in order, each over the previous result: gradient, cloud, horizon, grid.
  // The vignette scales the finished colour, so it dims the grid as well.
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float n = fbm(x / 260.0f, y / 260.0f, seed, 5);
    const float n2 = fbm(x / 140.0f + 9, y / 140.0f, seed + 50, 4);
    Col col = mix(hex(0x04030A), mix(palette::kNight, hue, 0.16f), y / h);
    // Noise up to 0.42 leaves the sky bare. A value of 0.6 gives 0.396 squared, about 0.16, so the
    // clouds fade in softly rather than starting at an edge.
    const float cloud = std::pow(clamp01((n - 0.42f) * 2.2f), 2.0f);
    col = mix(col, mix(hue, hue2, n2).scaled(0.42f), cloud * 0.9f);
    // Horizon glow behind the fields at the bottom.
    const float horizon = std::exp(-std::pow((y - (h - 70)) / 55.0f, 2.0f));
    col = mix(col, hue2.scaled(0.55f), horizon * 0.45f);
    float grid = 0;
    const float gx = std::fmod(x, 40.0f), gy = std::fmod(y, 40.0f);
    if (motif == "hex") {
      // Odd rows are shifted by half a cell, so the upright strokes stand at x = 20, 60 and so on
      // in even rows and at 0, 40 and so on in odd ones.
      const float hx = std::abs(std::fmod(x + (static_cast<int>(y / 34) % 2) * 20.0f, 40.0f) - 20), hy = std::fmod(y, 34.0f);
      grid = (hy < 1.0f || hx < 0.7f) ? 0.05f : 0.0f;
    } else if (motif == "diagonal") {
      // fmod keeps the sign of its input, and x - y can be negative. Adding 5600, which is 100
      // periods of 56, makes it positive without moving the lines.
      grid = (std::fmod(x + y, 56.0f) < 1.0f || std::fmod(x - y + 5600.0f, 56.0f) < 1.0f) ? 0.045f : 0.0f;
    } else if (motif == "rings") {
      const float d = std::hypot(x - w / 2, y - h * 0.45f);
      grid = std::fmod(d, 48.0f) < 1.2f ? 0.05f * (1 - d / w) + 0.01f : 0.0f;
    } else {
      grid = (gx < 1.0f || gy < 1.0f) ? 0.045f : 0.0f;
    }
    // Adds a stronger line at each fifth step of the 40-px grid, on top of the chosen motif.
    if (motif != "rain" && (std::fmod(x, 200.0f) < 1.0f || std::fmod(y, 200.0f) < 1.0f)) grid += 0.03f;
    if (motif == "rain") {
      const float col2 = std::floor(x / 8.0f);
      // Each 8-px column gets its own phase from the hash, and `drop` climbs from 0 to 1 over 720
      // px before starting again.
      const float drop = std::fmod(y + hash2(static_cast<int>(col2), 0, seed) * 720.0f, 720.0f) / 720.0f;
      // A second hash picks which columns carry rain. The sixth power leaves just the lower end of
      // a streak bright: drop 0.9 gives about 0.064, drop 0.5 only about 0.002.
      grid = hash2(static_cast<int>(col2), 1, seed) > 0.8f && std::fmod(x, 8.0f) < 1.5f ? 0.12f * std::pow(drop, 6.0f) : 0.0f;
    }
    // Comes after the rain branch, which assigns `grid` afresh, so the crossing points of the play
    // grid stay marked with every motif.
    if (gx < 1.6f && gy < 1.6f) grid += 0.05f;
    // A plain line of 0.045 becomes a mix of about a tenth of the hue.
    col = mix(col, hue, grid * 2.2f);
    return col.scaled(vignette(x, y, w, h));
  });
  Rng rng(seed);
  // The traces and the lights below draw from the same Rng, so changing the number of traces also
  // moves the lights.
  traces(c, rng, 22, mix(hue, hue2, 0.3f).withAlpha(0.10f));
  // A few soft out-of-focus lights.
  for (int i = 0; i < 14; ++i)
    neon::softLight(c, rng.real(0, w), rng.real(0, h * 0.8f), rng.real(12, 60), rng.real() < 0.5f ? hue : hue2, rng.real(0.04f, 0.12f));
  neon::scanlines(c, 3, 0.14f);
  neon::grain(c, 0.06f, seed);
  return c;
}

// The same picture torn by the screen glitch: channel split, displaced bands and noise blocks.
Canvas glitched(const Canvas& base, const SpriteSpec& entry, std::uint64_t salt) {
  Canvas c = base;
  // The salt is the frame number, which gives each torn frame its own bands and blocks.
  Rng rng = Rng::fromName(entry.name, salt);
  // Splitting before the bands are moved lets each displaced band carry its colour fringes with
  // it.
  neon::chromaSplit(c, 5);
  neon::glitchBands(c, rng, 26, 90, 22);
  const Col hue2 = entry.colour("colour2", palette::kMagenta);
  for (int i = 0; i < 18; ++i) {
    const int bw = rng.integer(30, 260), bh = rng.integer(2, 14);
    // The picture must be at least as large as the biggest block, 260 by 14, or the upper limit of
    // the position would fall below 0.
    const int x = rng.integer(0, c.width() - bw), y = rng.integer(0, c.height() - bh);
    const auto seed = static_cast<std::uint32_t>(rng.integer(0, 1 << 20));
    const bool noisy = rng.real() < 0.5f;
    c.shadeArea({x, y, x + bw, y + bh}, [&](float px, float py) {
      if (!noisy) return hue2.withAlpha(0.18f);
      // Whole-number division groups the noise into 3-px squares; pixels 30, 31 and 32 all land in
      // column 10. The three seeds in a row give the channels separate values.
      const int bx = static_cast<int>(px) / 3, by = static_cast<int>(py) / 3;
      return Col{hash2(bx, by, seed), hash2(bx, by, seed + 1), hash2(bx, by, seed + 2), 0.22f};
    }, Blend::Add);
  }
  // The base already has every third row darkened and the glitch moves pixels only sideways, so
  // each sixth row is dimmed twice, to 0.86 * 0.8, about 0.69.
  neon::scanlines(c, 2, 0.2f);
  return c;
}

Strip paintStageBackground(const SpriteSpec& entry) {
  Strip strip;
  const Canvas base = stageBase(entry);
  strip.push_back(base);
  // Each torn frame starts from the untouched base in frame 0, not from the frame before, so the
  // damage does not build up.
  for (int f = 1; f < entry.frames; ++f) strip.push_back(glitched(base, entry, static_cast<std::uint64_t>(f)));
  return strip;
}

// Level map: a starfield over a dim nebula with a faint hexagonal lattice; tiles seamlessly.
Strip paintMapBackground(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  // A width of 640 gives 4 noise cells of 160 px. Widths under 160 give 0, which the calls below
  // raise to 1.
  const int px = entry.width / 160;  // a noise period that divides the tile, so it wraps
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float n = fbm(x / 160.0f, y / 160.0f, 77, 4, std::max(1, px));
    const float n2 = fbm(x / 160.0f + 3, y / 160.0f, 78, 3, std::max(1, px));
    Col col = mix(hex(0x05030C), mix(palette::kViolet, palette::kBlue, n2).scaled(0.3f), std::pow(clamp01((n - 0.35f) * 2), 2.0f));
    // The shift of alternate rows makes the lattice repeat every 64 px across and every 80 px
    // down, so a tile needs multiples of both for its lines to meet.
    const float hx = std::abs(std::fmod(x + (static_cast<int>(y / 40) % 2) * 32.0f, 64.0f) - 32);
    const float hy = std::fmod(y, 40.0f);
    if (hy < 1.0f || hx < 0.6f) col = mix(col, palette::kViolet, 0.08f);
    return col;
  });
  // The seed is fixed rather than read from the entry, so two maps of the same size get the same
  // stars.
  Rng rng(5);
  for (int i = 0; i < 420; ++i) {
    const float sx = rng.real(0, w), sy = rng.real(0, h), b = rng.real();
    // `b` sets size and brightness together: from a 0.5-px star at alpha 0.3 up to a 1.4-px star
    // at full alpha. The brightest also get a halo below.
    neon::dot(c, sx, sy, 0.5f + b * 0.9f, mix(palette::kWhite, palette::kCyan, rng.real()).withAlpha(0.3f + 0.7f * b * b), Blend::Add);
    if (b > 0.93f) neon::softLight(c, sx, sy, 8 + 10 * b, palette::kCyan, 0.25f);
  }
  neon::scanlines(c, 3, 0.12f);
  return strip;
}

// Plain menu rooms: the night colour with a soft grid and vignette.
Strip paintMenuBackground(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    Col col = mix(hex(0x07041A), hex(0x03020A), y / h);
    if (std::fmod(x, 32.0f) < 1.0f || std::fmod(y, 32.0f) < 1.0f) col = mix(col, palette::kViolet, 0.07f);
    const float n = fbm(x / 300.0f, y / 300.0f, 12, 4);
    col = mix(col, palette::kMagenta.scaled(0.25f), std::pow(clamp01(n - 0.45f) * 2, 2.0f));
    return col.scaled(vignette(x, y, w, h));
  });
  neon::scanlines(c, 3, 0.12f);
  return strip;
}

// Title menu background: a synthwave dusk with a bright band of light across the middle, on which
// the welcome line is written in black, and a perspective grid below it.
Strip paintTitleBackground(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height), band = h / 2;
  c.shadeArea(c.bounds(), [&](float x, float y) {
    Col col = y < band ? mix(hex(0x06031A), hex(0x3A0A4A), y / band) : mix(hex(0x2A0838), hex(0x050210), (y - band) / (h - band));
    // The narrow glow is nearly white at the band's centre, where it is mixed in at 0.92, and the
    // wider halo tints the sky and floor around it. At 38 px from the centre the glow's share is
    // down to about 0.34.
    const float glow = std::exp(-std::pow((y - band) / 38.0f, 2.0f));
    const float halo = std::exp(-std::pow((y - band) / 150.0f, 2.0f));
    col = mix(col, hex(0xFF4FD8), halo * 0.35f);
    col = mix(col, hex(0xFFF0FF), glow * 0.92f);
    if (y > band + 30) {
      // Perspective floor: lines converging on the centre of the band, rows closing towards it.
      const float depth = (y - band) / (h - band);
      // Dividing the offset from the centre by the depth draws the lines together towards the
      // band. The added 0.05 limits how far they are squeezed and keeps the logarithm below finite
      // at depth 0.
      const float u = (x - w / 2) / (depth + 0.05f);
      const float gridX = std::abs(std::fmod(u + 40000.0f, 90.0f) - 45.0f);
      // Equal steps of a logarithm crowd the rows together near the band. The logarithm times 9
      // goes down to about -27, so adding 100 keeps the input of fmod positive.
      const float row = std::fmod(std::log(depth + 0.05f) * 9.0f + 100.0f, 1.0f);
      // The tolerance is divided by the same term as `u`, so an upright line stays about 0.7 px
      // either side on screen at any depth.
      const float lineK = (gridX < 1.4f / (depth + 0.05f) * 0.5f ? 1.0f : 0.0f) + (row < 0.06f ? 1.0f : 0.0f);
      // The clamp stops a crossing from counting twice, and the factor `depth` fades the floor out
      // towards the band.
      col = mix(col, palette::kCyan, clamp01(lineK) * 0.35f * depth);
    } else if (y < band - 40) {
      const float s = hash2(static_cast<int>(x), static_cast<int>(y), 9);
      if (s > 0.9993f) col = mix(col, palette::kWhite, 0.8f);
    }
    return col;
  });
  neon::scanlines(c, 3, 0.1f);
  return strip;
}

// Grunge overlays: dust, specks and long fine scratches on transparent.
Strip paintGrunge(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const auto seed = static_cast<std::uint32_t>(entry.number("seed", 3));
  const float density = entry.number("density", 1.0f);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float n = fbm(x / 90.0f, y / 90.0f, seed, 4);
    const float speck = hash2(static_cast<int>(x), static_cast<int>(y), seed + 3);
    float a = std::pow(clamp01((n - 0.5f) * 2.5f), 2.0f) * 0.35f * density;
    // At density 1 a hash above 0.996 makes a speck, white above 0.9985 and dark below that. At
    // densities under 0.375 the first threshold passes the second, so the specks are then all
    // white.
    if (speck > 1.0f - 0.004f * density) a = 0.6f;
    return (speck > 0.9985f ? palette::kWhite : hex(0x100818)).withAlpha(a);
  });
  Rng rng(seed);
  for (int i = 0; i < static_cast<int>(40 * density); ++i) {
    const float x = rng.real(0, static_cast<float>(c.width())), y = rng.real(0, static_cast<float>(c.height()));
    // Scratches lie within 0.3 radians of horizontal or, after a quarter turn, of vertical.
    const float ang = rng.real(-0.3f, 0.3f) + (rng.real() < 0.5f ? 1.5708f : 0.0f), len = rng.real(40, 300);
    line(c, x, y, x + std::cos(ang) * len, y + std::sin(ang) * len, 0.35f,
         (rng.real() < 0.5f ? palette::kWhite : hex(0x000000)).withAlpha(rng.real(0.2f, 0.5f)));
  }
  return strip;
}

}  // namespace

// An entry already stored under one of these keys is replaced, so the names must be unique among
// all painters sharing the table.
void addBackgroundPainters(PainterTable& table) {
  table["stageBackground"] = paintStageBackground;
  table["mapBackground"] = paintMapBackground;
  table["menuBackground"] = paintMenuBackground;
  table["titleBackground"] = paintTitleBackground;
  table["grunge"] = paintGrunge;
}

}  // namespace assetgen
