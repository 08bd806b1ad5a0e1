// Effects: the ball, sparks, smoke, trail, impact flash, pickups, streaks, explosions, lasers, glitch patches.
// Sprites drawn additively are bright light on transparent.
#include <cmath>

#include "NeonKit.h"
#include "Painters.h"
#include "Shapes.h"

namespace assetgen {
namespace {

using neon::dot;
using neon::line;

// Paints the effect sprites, each as a strip of canvases returned by value. A painter starts from
// blankStrip, takes its centre and reach from the spec's size, then layers shapes either as
// distance functions passed to fill or as per-pixel colours passed to shadeArea. Layers are drawn
// over or added to what is already there, so the order of calls shapes the result. The painters
// share no changing state, and the one that uses random numbers seeds its generator from the
// sprite name and frame. addEffectPainters enters them in the caller's table under string keys.
float cxOf(const SpriteSpec& s) { return s.width / 2.0f; }
float cyOf(const SpriteSpec& s) { return s.height / 2.0f; }

// The ball: a white-hot core in a cyan shell with a magenta rim light.
Strip paintBall(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = cxOf(entry), cy = cyOf(entry), r = entry.number("radius", 15);
  c.fill(c.bounds(), [&](float x, float y) { return sdf::circle(x, y, cx, cy, r); },
         [&](float x, float y) {
           // Distance is measured from a highlight 0.3 r up and left of the centre, which makes
           // the flat disc look round. With r = 15, d is 0 at the highlight (white), about 0.27 at
           // the centre (42% of the way to cyan) and about 0.89 at the lower right rim, where the
           // deep blue dominates.
           const float d = std::hypot(x - cx + r * 0.3f, y - cy + r * 0.3f) / (r * 1.6f);
           return mix(palette::kWhite, mix(palette::kCyan, hex(0x1040A0), clamp01(d * 1.4f - 0.4f)), clamp01(d * 1.6f));
         });
  // The rim lies 1.2 px inside the radius so that it stays on the ball. Its colour follows the
  // diagonal: fully cyan at the upper left, an even mix through the centre and fully magenta at
  // the lower right.
  c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r - 1.2f, 1.1f); },
         [&](float x, float y) { return mix(palette::kCyan, palette::kMagenta, clamp01((x + y - cx - cy) / (2 * r) + 0.5f)); },
         Blend::Add);
  dot(c, cx - r * 0.35f, cy - r * 0.38f, r * 0.2f, palette::kWhite.withAlpha(0.9f), Blend::Add);
  return strip;
}

// Soft round light (trail, streak heads, score sparks' body).
Strip paintSoftDot(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  for (int f = 0; f < entry.frames; ++f) {
    // Frames after the first use "colour2", falling back to "colour" and then to cyan, so a spec
    // with one colour still tints every frame.
    const Col tint = entry.colour(f == 0 ? "colour" : "colour2", entry.colour("colour", palette::kCyan));
    neon::softLight(strip[static_cast<size_t>(f)], cxOf(entry), cyOf(entry), std::min(cxOf(entry), cyOf(entry)), tint,
                    entry.number("strength", 1.0f));
  }
  return strip;
}

// A four-point twinkle with a round halo (score spark, spark).
Strip paintTwinkle(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy);
  const Col tint = entry.colour("colour", palette::kYellow);
  const float stretch = entry.number("stretch", 1.0f);
  neon::softLight(c, cx, cy, r * 0.8f, tint, 0.7f);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float dx = std::abs(x - cx) / (r * stretch), dy = std::abs(y - cy) / r;
    // Each ray fades linearly along its own axis and exponentially across it. With r = 32 and no
    // stretch, a point 8 px to the right gets 0.75 + 0.03 = 0.78, while one 8 px off on both axes
    // gets only about 0.05. The centre sums to 2, hence the clamp.
    const float ray = std::max(0.0f, 1.0f - dx) * std::exp(-dy * 14.0f) + std::max(0.0f, 1.0f - dy) * std::exp(-dx * 14.0f);
    return mix(tint, palette::kWhite, clamp01(ray)).withAlpha(clamp01(ray));
  }, Blend::Add);
  return strip;
}

// A soft, lumpy smoke puff (drawn normally, not additively).
Strip paintSmoke(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float d = std::hypot(x - cx, y - cy) / r;
    const float n = fbm(x / 6.0f, y / 6.0f, 41, 3);
    // The puff has full body out to d = 0.375 and fades to nothing at d = 1, so it ends before the
    // canvas edge; the noise then thins it unevenly.
    const float a = clamp01((1.0f - d) * 1.6f) * (0.45f + 0.55f * n);
    return mix(hex(0x6A6080), hex(0xB0A8C8), n).withAlpha(a * 0.8f);
  });
  return strip;
}

// Impact flash, 3 frames: a hot star that blooms and breaks into a ring.
Strip paintImpact(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy);
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    // k runs from 0 to 1 over the strip, giving 0, 0.5 and 1 for three frames. The max keeps a
    // one-frame strip from dividing by zero. As k grows the star and light fade while the ring
    // widens from 0.35 r to 0.95 r and brightens.
    const float k = static_cast<float>(f) / std::max(1, entry.frames - 1);
    neon::softLight(c, cx, cy, r * (0.6f + 0.4f * k), palette::kYellow, 1.0f - 0.5f * k);
    const auto star = sdf::starPoints(cx, cy, r * (0.7f + 0.3f * k), r * 0.15f, 8);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, star); },
           [&](float, float) { return palette::kWhite.withAlpha(1.0f - 0.6f * k); }, Blend::Add);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r * (0.35f + 0.6f * k), 1.2f); },
           [&](float, float) { return palette::kCyan.withAlpha(0.5f + 0.5f * k); }, Blend::Add);
  }
  return strip;
}

// Bonus-ball pickup: a ball with a plus sign in a ring; frame 1 swaps the colours.
Strip paintBonus(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy) - 3;
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    const Col a = f == 0 ? palette::kLime : palette::kMagenta, b = f == 0 ? palette::kCyan : palette::kYellow;
    c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r, 1.6f); },
           [&](float, float) { return a; }, Blend::Add);
    dot(c, cx, cy, r * 0.62f, mix(b, palette::kNight, 0.5f));
    // Taking the smaller of two distances joins the bars into one plus sign, so their crossing is
    // filled once.
    c.fill(c.bounds(), [&](float x, float y) {
      return std::min(sdf::roundRect(x, y, cx, cy, r * 0.42f, 2.2f, 1), sdf::roundRect(x, y, cx, cy, 2.2f, r * 0.42f, 1));
    }, [&](float, float) { return palette::kWhite; });
    neon::glowUnder(c, 3, a, 0.8f);
  }
  return strip;
}

// Explosion body: a round burst of white light (tinted red and yellow at draw).
Strip paintBurst(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float d = std::hypot(x - cx, y - cy) / r;
    const float ang = std::atan2(y - cy, x - cx);
    // The reach of the burst varies between 0.5 and 1 of r with the angle. The multipliers 11 and
    // 5 must stay whole numbers, or a seam would show where atan2 jumps from pi to -pi.
    const float rays = 0.75f + 0.25f * std::sin(ang * 11.0f) * std::sin(ang * 5.0f + 1.0f);
    // The max comes before pow because a negative base with exponent 1.5 gives NaN. The centre is
    // fully opaque out to about a fifth of the ray's reach.
    const float a = clamp01(std::pow(std::max(0.0f, 1.0f - d / rays), 1.5f) * 1.4f);
    return palette::kWhite.withAlpha(a);
  }, Blend::Add);
  return strip;
}

// Shock: a thin bright ring, faint inside.
Strip paintShock(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy) - 4;
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float d = std::hypot(x - cx, y - cy);
    // The ring falls off as a Gaussian: 4 px from its peak, at the nearest canvas edge, it is down
    // to about 0.08, so the 4 px margin hides the cut.
    const float ring = std::exp(-std::pow((d - r) / 2.5f, 2.0f));
    const float inner = d < r ? 0.12f * (d / r) : 0.0f;
    return mix(palette::kCyan, palette::kWhite, ring).withAlpha(clamp01(ring + inner));
  }, Blend::Add);
  return strip;
}

// Laser beam: a thin red-to-blue line with a hot core along the whole strip.
Strip paintBeam(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const bool left = entry.text("towards", "right") == "left";
  const float cy = cyOf(entry), w = static_cast<float>(entry.width);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    // along is 0 where the beam starts and 1 at the end it points towards, so both the red-to-blue
    // change and the dimming to 0.55 flip with the direction.
    const float along = left ? 1.0f - x / w : x / w;
    const float across = std::abs(y - cy) / cy;
    const float a = std::exp(-across * across * 5.0f) * (0.55f + 0.45f * (1 - along));
    return mix(mix(palette::kRed, palette::kBlue, along), palette::kWhite, std::exp(-across * across * 30.0f) * 0.7f)
        .withAlpha(a);
  }, Blend::Add);
  return strip;
}

// Glitch patches: blocks of RGB noise, colour bars and torn scanlines.
Strip paintGlitch(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const Col bars[] = {palette::kMagenta, palette::kCyan, palette::kYellow, palette::kWhite, palette::kLime, palette::kRed};
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    // Name and frame seed the generator, so the frames differ but a rebuild repeats them. Adding
    // or reordering a draw changes everything drawn after it.
    Rng rng = Rng::fromName(entry.name, static_cast<std::uint64_t>(f));
    for (int i = 0; i < 14; ++i) {
      // The ranges only hold for sprites at least 16 px wide and 6 px high. Position is drawn
      // after size, so that the patch can be kept inside the canvas.
      const int w = rng.integer(8, entry.width / 2), h = rng.integer(2, entry.height / 3);
      const int x = rng.integer(0, entry.width - w), y = rng.integer(0, entry.height - h);
      // The upper bound is the last index of bars and must change with it.
      const Col col = bars[rng.integer(0, 5)];
      const bool noisy = rng.integer(0, 2) == 0;
      const std::uint32_t seed = static_cast<std::uint32_t>(rng.integer(0, 100000));
      c.shadeArea({x, y, x + w, y + h}, [&](float px, float py) {
        if (!noisy) return col.withAlpha(0.85f);
        // Halving the coordinates makes the noise 2 x 2 px blocks; three neighbouring seeds give
        // independent red, green and blue.
        const int bx = static_cast<int>(px) / 2, by = static_cast<int>(py) / 2;
        return Col{hash2(bx, by, seed), hash2(bx, by, seed + 1), hash2(bx, by, seed + 2), 0.9f};
      });
    }
    for (int y = 0; y < entry.height; y += rng.integer(2, 6))
      c.shadeArea({0, y, entry.width, y + 1}, [&](float, float) { return palette::kWhite.withAlpha(0.25f); }, Blend::Add);
    neon::glitchBands(c, rng, 6, 40, 6);
  }
  return strip;
}

// Demo click target: a neon bullseye.
Strip paintTarget(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = cxOf(entry), cy = cyOf(entry), r = std::min(cx, cy) - 4;
  // The rings have radii r, 0.7 r and 0.4 r, coloured magenta, cyan, magenta.
  for (int i = 0; i < 3; ++i)
    c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r * (1.0f - i * 0.3f), 2.0f); },
           [&](float, float) { return i % 2 == 0 ? palette::kMagenta : palette::kCyan; });
  dot(c, cx, cy, r * 0.18f, palette::kWhite);
  neon::glowUnder(c, 4, palette::kMagenta, 0.9f);
  return strip;
}

}  // namespace

// The painters have internal linkage, so other source files reach them only through this table; a
// new one needs its own entry here.
void addEffectPainters(PainterTable& table) {
  table["ball"] = paintBall;
  table["softDot"] = paintSoftDot;
  table["twinkle"] = paintTwinkle;
  table["smoke"] = paintSmoke;
  table["impact"] = paintImpact;
  table["bonus"] = paintBonus;
  table["burst"] = paintBurst;
  table["shock"] = paintShock;
  table["beam"] = paintBeam;
  table["glitch"] = paintGlitch;
  table["target"] = paintTarget;
}

}  // namespace assetgen
