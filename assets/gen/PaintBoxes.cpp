// Boxes: the faces of every box kind, their destruction strips, flash overlays, laser aura and nails.
#include <cmath>
#include <utility>
#include <vector>

#include "NeonKit.h"
#include "Painters.h"
#include "Shapes.h"
#include "Text.h"

namespace assetgen {
namespace {

using neon::Box;
using neon::dot;
using neon::line;

Box fullBox(const Canvas& c, float inset, float radius) {
  return {c.width() / 2.0f, c.height() / 2.0f, c.width() / 2.0f - inset, c.height() / 2.0f - inset, radius};
}

// Jagged crack lines from a point, dark groove with a lit edge.
void cracks(Canvas& c, Rng& rng, float cx, float cy, int count, float length, Col glow) {
  for (int i = 0; i < count; ++i) {
    float ang = rng.real(0, 6.2831853f), x = cx, y = cy;
    const int steps = 3 + rng.integer(0, 2);
    for (int s = 0; s < steps; ++s) {
      // The turn is added to the previous heading, so a crack wanders but mostly keeps moving away
      // from its starting point.
      ang += rng.real(-0.7f, 0.7f);
      // The total is shared among the steps and then varied: a length of 14 in 4 steps gives
      // pieces of 2.1 to 4.55 px.
      const float len = length / steps * rng.real(0.6f, 1.3f);
      const float nx = x + std::cos(ang) * len, ny = y + std::sin(ang) * len;
      line(c, x, y, nx, ny, 0.9f, hex(0x000000, 0.8f));
      // The thin bright line is added after the dark groove and 0.6 px to its lower right, so it
      // reads as a lit lip instead of being covered.
      line(c, x + 0.6f, y + 0.6f, nx + 0.6f, ny + 0.6f, 0.35f, glow.withAlpha(0.9f), Blend::Add);
      x = nx;
      y = ny;
    }
  }
}

// The motif drawn inside a box face, by style.
void motif(Canvas& c, const std::string& style, Col tint, const SpriteSpec& entry, int frame, Rng& rng) {
  // One branch at most runs, and a style without a branch leaves the bare panel. `frame` and `rng`
  // matter only to "twoHp", `entry` only to "pinned".
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Col hot = mix(tint, palette::kWhite, 0.55f);
  if (style == "plain") {
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::roundRect(x, y, w / 2, h / 2, 8, 8, 2), 0.9f); },
           [&](float, float) { return hot.withAlpha(0.9f); }, Blend::Add);
    dot(c, w / 2, h / 2, 2.2f, palette::kWhite);
  } else if (style == "hatch") {
    c.fill(Rect{5, 5, c.width() - 5, c.height() - 5},
           [&](float x, float y) {
             // The result is negative for d between 3.2 and 5.8, so diagonal stripes fill 2.6 of
             // every 9 units of x + y.
             const float d = std::fmod(x + y + 400.0f, 9.0f);
             return std::abs(d - 4.5f) - 1.3f;
           },
           [&](float, float) { return tint.withAlpha(0.55f); }, Blend::Add);
    line(c, 8, h / 2, w - 8, h / 2, 1.2f, hot);
  } else if (style == "grid16") {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        // Positions are fixed in pixels, with centres from 8.5 to 31.6, so the pattern suits a
        // 40-px face and does not scale with the canvas.
        const float cx = 8.5f + i * 7.7f, cy = 8.5f + j * 7.7f;
        // The hash takes just the cell and a constant, so the same cells are lit in every frame
        // and on every box of this style.
        const bool lit = hash2(i, j, 16) > 0.35f;
        c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, cx, cy, 2.6f, 2.6f, 0.8f); },
               [&](float, float) { return (lit ? hot : tint).withAlpha(lit ? 0.95f : 0.35f); }, Blend::Add);
      }
  } else if (style == "ghost") {
    // Dashed rim and two faint eyes: a box that is barely there.
    c.fill(c.bounds(),
           [&](float x, float y) {
             const float d = sdf::outline(sdf::roundRect(x, y, w / 2, h / 2, 15, 15, 4), 0.8f);
             // The angle times 12 makes 12 whole waves round the box, so the dashes meet cleanly
             // where atan2 jumps from pi to -pi. The rim survives where the sine is negative,
             // because the larger distance wins.
             const float along = std::atan2(y - h / 2, x - w / 2) * 12.0f;
             return std::max(d, std::sin(along) * 2.0f);
           },
           [&](float, float) { return palette::kWhite.withAlpha(0.9f); }, Blend::Add);
    dot(c, w / 2 - 6, h / 2 - 2, 2.5f, tint.withAlpha(0.9f), Blend::Add);
    dot(c, w / 2 + 6, h / 2 - 2, 2.5f, tint.withAlpha(0.9f), Blend::Add);
  } else if (style == "strong") {
    // The broad dark beams go down before the thin bright lines, which then run along the middle
    // of each beam.
    line(c, 7, 7, w - 7, h - 7, 2.0f, hex(0x1A2030));
    line(c, w - 7, 7, 7, h - 7, 2.0f, hex(0x1A2030));
    line(c, 7, 7, w - 7, h - 7, 0.7f, hot.withAlpha(0.8f), Blend::Add);
    line(c, w - 7, 7, 7, h - 7, 0.7f, hot.withAlpha(0.8f), Blend::Add);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::roundRect(x, y, w / 2, h / 2, 14.5f, 14.5f, 2), 1.2f); },
           [&](float, float) { return hot.withAlpha(0.8f); });
    for (float rx : {6.0f, w - 6.0f})
      for (float ry : {6.0f, h - 6.0f}) {
        // The rivet's white dot sits up and to the left of its centre, so it looks lit from that
        // side.
        dot(c, rx, ry, 2.4f, hex(0x2A3448));
        dot(c, rx - 0.6f, ry - 0.6f, 1.1f, palette::kWhite);
      }
  } else if (style == "twoHp") {
    // Frame 2 intact (two lit pips), 1 damaged (one pip, cracks), 0 nearly broken.
    const int pips = frame;
    for (int i = 0; i < 2; ++i) {
      // Pips go out from the right: with frame 1 the left one, i = 0, stays lit.
      const bool lit = i < pips;
      const float cx = w / 2 + (i == 0 ? -6.5f : 6.5f);
      c.fill(c.bounds(),
             [&](float x, float y) {
               return sdf::polygon(x, y, {{cx, h / 2 - 7}, {cx + 4.5f, h / 2}, {cx, h / 2 + 7}, {cx - 4.5f, h / 2}});
             },
             [&](float, float) { return (lit ? hot : tint.scaled(0.4f)).withAlpha(lit ? 1.0f : 0.6f); },
             lit ? Blend::Over : Blend::Add);
    }
    // Damage grows as the frame number falls: frame 1 has 3 cracks of length 14, frame 0 has 6 of
    // length 22 plus a second cluster at the lower right. boxFace seeds `rng` per frame, so the
    // cracks of one frame do not continue those of another.
    if (frame < 2) cracks(c, rng, w * 0.35f, h * 0.4f, frame == 1 ? 3 : 6, frame == 1 ? 14.0f : 22.0f, hot);
    if (frame == 0) cracks(c, rng, w * 0.7f, h * 0.7f, 3, 12.0f, hot);
  } else if (style == "pinned") {
    c.fill({4, 4, c.width() - 4, c.height() - 4},
           [&](float, float y) { return std::abs(std::fmod(y, 6.0f) - 3.0f) - 0.7f; },
           [&](float, float) { return tint.withAlpha(0.35f); }, Blend::Add);
    // Each pin is an [x, y] pair in pixels of this face; without the parameter the loop does
    // nothing. A coordinate that is not a number makes get<float> throw.
    for (const auto& pin : entry.params.value("pins", nlohmann::json::array())) {
      // Holding pins 5 px from the edges keeps the whole 4.2-px hole on the face. std::clamp needs
      // its lower limit no higher than its upper one, so the face must measure at least 10 px each
      // way.
      const float px = std::clamp(pin[0].get<float>(), 5.0f, w - 5.0f);
      const float py = std::clamp(pin[1].get<float>(), 5.0f, h - 5.0f);
      dot(c, px, py, 4.2f, hex(0x000000, 0.85f));
      c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, px, py, 4.0f, 0.8f); },
             [&](float, float) { return hot; });
    }
    // The kind's tag, so the pinned kinds tell apart at a glance.
    const std::string label = entry.text("label", "");
    if (!label.empty()) drawTextCentred(c, label, Face::SansBold, 12, w / 2 + 2, h / 2 + 1, palette::kWhite);
  } else if (style == "cells") {
    // One cell per full 20 px: a 40 by 60 face gets 2 by 3. A remainder under 20 px gets no cell.
    const int cols = c.width() / 20, rows = c.height() / 20;
    for (int i = 0; i < cols; ++i)
      for (int j = 0; j < rows; ++j) {
        const Box cell{10.0f + 20 * i, 10.0f + 20 * j, 8.2f, 8.2f, 2};
        c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, cell.cx, cell.cy, cell.hw, cell.hh, cell.radius); },
               [&](float, float y) { return tint.withAlpha(0.18f + 0.18f * (1 - (y - cell.cy + 8) / 16)); }, Blend::Add);
        dot(c, cell.cx, cell.cy, 1.4f, hot.withAlpha(0.9f), Blend::Add);
      }
    // Starts at 1 so that lines appear only on the seams between cells, leaving the outer edge to
    // the panel's rim.
    for (int i = 1; i < cols; ++i) line(c, 20.0f * i, 3, 20.0f * i, h - 3, 0.6f, palette::kWhite.withAlpha(0.7f), Blend::Add);
    for (int j = 1; j < rows; ++j) line(c, 3, 20.0f * j, w - 3, 20.0f * j, 0.6f, palette::kWhite.withAlpha(0.7f), Blend::Add);
  } else if (style == "explosive") {
    // Hazard stripes round a starburst core.
    c.fill({3, 3, c.width() - 3, c.height() - 3},
           [&](float x, float y) {
             // `edge` is the depth below the face's border, so edge - 4.5 is negative in a 4.5-px
             // frame. Taking the larger value with the stripe confines the stripes to that frame
             // and keeps the middle free for the star.
             const float edge = -sdf::roundRect(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, 3);
             // x - y can be negative and fmod would keep the sign; 400 is 50 periods of 8, so
             // adding it does not move the stripes.
             const float stripe = std::abs(std::fmod(x - y + 400.0f, 8.0f) - 4.0f) - 1.8f;
             return std::max(edge - 4.5f, stripe);
           },
           [&](float, float) { return palette::kYellow.withAlpha(0.7f); }, Blend::Over);
    // The points are computed once here because the distance function below runs for each pixel.
    const auto star = sdf::starPoints(w / 2, h / 2, 11, 5, 8);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, star); },
           [&](float x, float y) { return mix(palette::kWhite, palette::kYellow, clamp01(std::hypot(x - w / 2, y - h / 2) / 10)); });
    dot(c, w / 2, h / 2, 3, palette::kRed);
  } else if (style == "laserR" || style == "laserL") {
    const bool right = style == "laserR";
    // The lens sits 7 px from the side it fires towards, while the three beams start near the
    // opposite side.
    const float ex = right ? w - 7 : 7;
    for (int k = -1; k <= 1; ++k)
      line(c, right ? 6 : w - 6, h / 2 + k * 6.0f, ex, h / 2 + k * 6.0f, 0.8f, tint.withAlpha(0.8f), Blend::Add);
    // The larger dark disc goes first and leaves a 1.5-px socket showing round the red lens.
    dot(c, ex, h / 2, 6.5f, hex(0x200008));
    dot(c, ex, h / 2, 5.0f, palette::kRed);
    dot(c, ex + (right ? 1.0f : -1.0f), h / 2 - 1, 2.2f, palette::kWhite);
    // Arrow pointing the way it fires.
    const float ax = right ? 13 : w - 13, dir = right ? 1.0f : -1.0f;
    c.fill(c.bounds(), [&](float x, float y) {
      // `dir` mirrors the triangle. Facing right the tip is at x = 17 with its base at 9; facing
      // left on a 40-px face the tip is at 23 with its base at 31.
      return sdf::polygon(x, y, {{ax - 4 * dir, h / 2 - 5}, {ax + 4 * dir, h / 2}, {ax - 4 * dir, h / 2 + 5}});
    }, [&](float, float) { return hot; });
  } else if (style == "fragment") {
    dot(c, w / 2, h / 2, 1.8f, hot, Blend::Add);
  }
}

Canvas boxFace(const SpriteSpec& entry, int frame) {
  Canvas c(entry.width, entry.height);
  const Col tint = entry.colour("colour", palette::kCyan);
  const std::string style = entry.text("style", "plain");
  Rng rng = Rng::fromName(entry.name, static_cast<std::uint64_t>(frame) + 1);
  const float inset = entry.number("inset", 0.5f);
  const float rim = entry.number("rim", entry.width < 30 ? 1.6f : 2.2f);
  // The panel goes first because its body would cover anything beneath it. The motif is drawn on
  // top, and scanlines and grain come last so that they texture the motif as well.
  neon::glassPanel(c, fullBox(c, inset, entry.number("radius", 4)), tint, rim, entry.number("fill", 0.94f));
  if (style == "strong") neon::rimLine(c, fullBox(c, inset + 3.2f, 2), palette::kSteel, 1.4f);
  motif(c, style, tint, entry, frame, rng);
  neon::scanlines(c, 3, 0.18f);
  // The grain seed depends on the frame alone, 3, 10, 17 and so on, so the noise changes between
  // frames but is shared by all boxes.
  neon::grain(c, 0.12f, static_cast<std::uint32_t>(frame) * 7u + 3u);
  return c;
}

Strip paintBox(const SpriteSpec& entry) {
  Strip s;
  for (int f = 0; f < entry.frames; ++f) s.push_back(boxFace(entry, f));
  return s;
}

// --- destruction strips -------------------------------------------------------------------------

struct Shard {
  std::vector<std::pair<float, float>> pts;  // relative to the shard's centre
  // Centre at rest in pixels, velocity in pixels per frame, spin in radians per frame, and the
  // number of frames the shard waits before it moves.
  float cx, cy, vx, vy, spin, delay;
};

// Two triangles per grid cell, each thrown outward from the middle.
std::vector<Shard> shatter(int w, int h, int cells, Rng& rng, float gravity) {
  // A grid of `cells` by `cells` yields twice as many shards as it has cells: 18 for the 3 used
  // here.
  std::vector<Shard> shards;
  const float cw = static_cast<float>(w) / cells, ch = static_cast<float>(h) / cells;
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const float x0 = i * cw, y0 = j * ch, x1 = x0 + cw, y1 = y0 + ch;
      // Picks which diagonal splits the cell. Either way the two triangles cover it completely, so
      // unmoved shards still form the whole box.
      const bool flip = rng.integer(0, 1) == 1;
      const std::vector<std::vector<std::pair<float, float>>> tris =
          flip ? std::vector<std::vector<std::pair<float, float>>>{{{x0, y0}, {x1, y0}, {x1, y1}}, {{x0, y0}, {x1, y1}, {x0, y1}}}
               : std::vector<std::vector<std::pair<float, float>>>{{{x0, y0}, {x1, y0}, {x0, y1}}, {{x1, y0}, {x1, y1}, {x0, y1}}};
      for (const auto& tri : tris) {
        Shard s;
        s.cx = (tri[0].first + tri[1].first + tri[2].first) / 3;
        s.cy = (tri[0].second + tri[1].second + tri[2].second) / 3;
        // Points are stored relative to the centroid so that a shard can turn and shrink about its
        // own middle.
        for (auto [x, y] : tri) s.pts.emplace_back(x - s.cx, y - s.cy);
        // The lower limit of 1 avoids dividing by zero for a shard lying exactly in the middle.
        const float dx = s.cx - w / 2.0f, dy = s.cy - h / 2.0f, len = std::max(1.0f, std::hypot(dx, dy));
        const float speed = rng.real(0.6f, 1.4f);
        // The outward part is at most 0.96 to 2.24 px per frame; the jitter of up to 0.4 on each
        // axis keeps shards from flying in a perfect star.
        s.vx = dx / len * speed * 1.6f + rng.real(-0.4f, 0.4f);
        s.vy = dy / len * speed * 1.6f + rng.real(-0.4f, 0.4f) + gravity * 0.2f;
        s.spin = rng.real(-0.35f, 0.35f);
        s.delay = rng.real(0.0f, 1.2f);
        shards.push_back(std::move(s));
      }
    }
  return shards;
}

// Frames 0..2: the box goes white-hot and cracks; from 3 on it flies apart and burns out.
Strip paintBreakShards(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const Col tint = entry.colour("colour", palette::kCyan);
  const float gravity = entry.number("gravity", 0);
  Rng rng = Rng::fromName(entry.name);
  // Shattered once before the loop. Each frame then works out positions directly from its number,
  // so no frame depends on the one before it.
  const std::vector<Shard> shards = shatter(entry.width, entry.height, 3, rng, gravity);
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    const float heat = clamp01(f / 3.0f);
    // Stays 0 up to frame 2, so no shard moves while the heat builds up.
    const float t = std::max(0.0f, f - 2.0f);
    for (const Shard& s : shards) {
      // Time since this shard's own start. In frame 5 with a delay of 0.5 it is 2.5, which gives a
      // scale of about 0.81 and a fade of about 0.79.
      const float tt = std::max(0.0f, t - s.delay);
      const float scale = std::max(0.0f, 1.0f - tt * 0.075f);
      if (scale <= 0.0f) continue;
      // Constant velocity plus a fall that grows with the square of time; at gravity 1, five
      // frames of flight add 3 px.
      const float ox = s.cx + s.vx * tt, oy = s.cy + s.vy * tt + gravity * 0.12f * tt * tt;
      const float ang = s.spin * tt, ca = std::cos(ang), sa = std::sin(ang);
      std::vector<std::pair<float, float>> pts;
      // Rotates the point about the shard's centre, scales it, then moves it to the current
      // position.
      for (auto [x, y] : s.pts) pts.emplace_back(ox + (x * ca - y * sa) * scale, oy + (x * sa + y * ca) * scale);
      const float fade = clamp01(1.0f - tt / 12.0f);
      // Multiplying the heat by the fade lets a shard cool from white towards its tint as it dies.
      const Col body = mix(mix(palette::kNight, tint, 0.55f), palette::kWhite, heat * 0.75f * fade);
      c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, pts); },
             [&](float, float) { return body.withAlpha(fade); });
      // While the shards are still in place, these outlines are what shows as cracks across the
      // box.
      c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, pts), 0.5f); },
             [&](float, float) { return mix(tint, palette::kWhite, 0.5f).withAlpha(fade); }, Blend::Add);
    }
    // The burst of light at the moment of breaking.
    const float burst = f < 2 ? 0.35f * (f + 1) : std::max(0.0f, 1.0f - (f - 2) / 6.0f);
    neon::softLight(c, entry.width / 2.0f, entry.height / 2.0f, entry.width * 0.55f, tint, burst);
  }
  return strip;
}

// Digital dissolve: the box falls apart into pixel blocks that blink out in glitch colours.
Strip paintBreakBlocks(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const Col tint = entry.colour("colour", palette::kYellow);
  // Only full 5-px blocks are drawn; a remainder at the right or bottom edge stays empty.
  const int block = 5, nx = entry.width / block, ny = entry.height / block;
  const Col glitchCols[] = {palette::kRed, palette::kCyan, palette::kWhite, tint};
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        const float death = 1.0f + hash2(i, j, 77) * 9.0f;  // frame at which this block is gone
        if (f >= death) continue;
        // A block fades over its last three frames: one with death 6.5 is solid in frame 3, at
        // 0.83 in frame 4 and at 0.17 in frame 6.
        const float life = clamp01((death - f) / 3.0f);
        // The row and frame decide whether blocks slip, the column and frame how far, up to 4 px.
        // From frame 2 on a slipping row therefore breaks apart instead of moving as one piece.
        const int shift = f >= 2 && hash2(j, f, 5) > 0.6f ? static_cast<int>((hash2(i, f, 9) - 0.5f) * 8) : 0;
        // The first two frames keep the box's tint. After that the frame is part of the hash, so a
        // block flickers between the four colours, and the % 4 keeps the index in range should the
        // hash reach 1.
        const Col col = f < 2 ? mix(tint, palette::kWhite, 0.3f * f)
                              : glitchCols[static_cast<int>(hash2(i * 31 + f, j, 3) * 4) % 4];
        const Rect r{i * block + shift, j * block, i * block + shift + block, j * block + block};
        c.shadeArea(r, [&](float, float) { return col.withAlpha(life); });
        c.shadeArea({r.x0, r.y0, r.x1, r.y0 + 1}, [&](float, float) { return palette::kWhite.withAlpha(0.5f * life); },
                    Blend::Add);
      }
    neon::softLight(c, entry.width / 2.0f, entry.height / 2.0f, entry.width * 0.5f, tint,
                    f < 3 ? 0.3f * f : std::max(0.0f, 0.9f - (f - 3) / 5.0f));
  }
  return strip;
}

// Flash overlays: a white-hot copy of the strip they flash over (same frames).
Strip paintFlash(const SpriteSpec& entry) {
  const std::string of = entry.text("of", "shards");
  // Calls the painters directly with this entry, so its size, frame count and colour parameters
  // shape the overlay. Any value other than "blocks" or "face" selects the shards.
  Strip base = of == "blocks" ? paintBreakBlocks(entry) : of == "face" ? paintBox(entry) : paintBreakShards(entry);
  if (entry.number("fadeFrom", -1) >= 0) {
    const float from = entry.number("fadeFrom", 0);
    for (size_t f = 0; f < base.size(); ++f) {
      // Full strength up to `from`, then a fade over six frames: starting at 3, frame 6 is at half
      // and frame 9 is empty. A negative or absent value skips the fade.
      const float k = clamp01(1.0f - std::max(0.0f, static_cast<float>(f) - from) / 6.0f);
      base[f].applyMask([k](float, float) { return k; });
    }
  }
  // Keeps a fifth of the original colour and leaves alpha as it is, so the overlay retains the
  // strip's silhouette.
  for (Canvas& c : base) c = neon::whiteHot(c, 0.2f);
  return base;
}

// The aura of a laser box: a white rim glow inside the box outline, tinted at draw.
Strip paintLaserAura(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  c.shadeArea(c.bounds(), [&](float x, float y) {
    const float inside = -sdf::roundRect(x, y, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, 4);
    // Full at the outline and 0 from 9 px inside; halfway, at 4.5 px, it is about 0.33. Outside
    // needs its own case because the clamp would turn a negative depth into full white in the
    // rounded corners.
    return palette::kWhite.withAlpha(inside < 0 ? 0.0f : std::pow(clamp01(1.0f - inside / 9.0f), 1.6f));
  });
  return strip;
}

// A steel bolt head with a slot and a cyan glint.
Strip paintNail(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float r = entry.width / 2.0f - 1, cx = entry.width / 2.0f, cy = entry.height / 2.0f;
  c.fill(c.bounds(), [&](float x, float y) { return sdf::circle(x, y, cx, cy, r); },
         [&](float x, float y) { return mix(hex(0xD8E4F0), hex(0x2A3040), clamp01((x + y - cx - cy + r) / (2.5f * r))); });
  // The ring lies 0.8 px inside the head's radius, so its additive glow stays on the metal.
  c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r - 0.8f, 0.6f); },
         [&](float, float) { return palette::kCyan.withAlpha(0.9f); }, Blend::Add);
  line(c, cx - r * 0.55f, cy + r * 0.55f, cx + r * 0.55f, cy - r * 0.55f, 1.1f, hex(0x10131C));
  dot(c, cx - r * 0.35f, cy - r * 0.4f, 1.3f, palette::kWhite, Blend::Add);
  return strip;
}

}  // namespace

// paintFlash reaches the other painters by direct calls, not through the table, so the order of
// these assignments does not matter.
void addBoxPainters(PainterTable& table) {
  table["box"] = paintBox;
  table["breakShards"] = paintBreakShards;
  table["breakBlocks"] = paintBreakBlocks;
  table["flash"] = paintFlash;
  table["laserAura"] = paintLaserAura;
  table["nail"] = paintNail;
}

}  // namespace assetgen
