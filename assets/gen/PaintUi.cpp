// Menus and buttons: result and settings panels, icon buttons, language and level buttons,
// badges, toggles, the name field, status icons and the settings gear.
#include <cmath>
#include <string>

#include "NeonKit.h"
#include "Painters.h"
#include "Shapes.h"
#include "Text.h"

namespace assetgen {
namespace {

using neon::Box;
using neon::dot;
using neon::line;

// Paints the menu sprites, mostly as strips whose frames are the states of one control, such as on
// and off or open and locked. whole gives the centred box, shrunk by an inset that leaves room for
// rims and glows, and the panel, text button and text field build their glass and corner brackets
// on it. Panels and icon buttons put the control itself in frame 0 and coloured glow frames after
// it, read from an optional "glows" list. Frame meaning is fixed by index inside each painter, so
// reordering frames changes what a state looks like. addUiPainters publishes the painters by
// string key.
Box whole(const SpriteSpec& s, float inset, float radius) {
  return {s.width / 2.0f, s.height / 2.0f, s.width / 2.0f - inset, s.height / 2.0f - inset, radius};
}

// Corner brackets of a panel: short bright L-shapes just inside each corner.
void brackets(Canvas& c, Box b, float len, Col col) {
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      // Each corner point sits 6 px inside the box, and subtracting the sign turns both arms
      // inward. For a 200 px wide sprite with inset 10, the left corner is at x = 16 and an arm of
      // 26 runs to x = 42.
      const float x = b.cx + sx * (b.hw - 6), y = b.cy + sy * (b.hh - 6);
      line(c, x, y, x - sx * len, y, 1.4f, col);
      line(c, x, y, x, y - sy * len, 1.4f, col);
    }
}

// A rim-only glow frame of a panel (drawn additively in many copies by the game).
void glowFrame(Canvas& c, Box b, Col col, float strength) {
  // The rim is drawn on a canvas of its own so that the halo is made from the line alone. The
  // result then replaces c entirely, so anything painted on c before this call is lost.
  Canvas rim(c.width(), c.height());
  neon::rimLine(rim, b, col, 3.0f);
  Canvas halo = rim.glow(8, col, strength);
  halo.draw(rim, 0, 0, Blend::Add, 0.6f);
  c = std::move(halo);
}

// Panels: frame 0 the glass panel, then one glow frame per listed colour.
Strip paintPanel(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const Box b = whole(entry, 10, 14);
  const Col tint = entry.colour("colour", palette::kCyan);
  {
    Canvas& c = strip[0];
    // A big panel is dark glass: only its rim carries the full colour.
    neon::glassPanel(c, b, tint.scaled(0.45f), 2.5f, 0.92f);
    neon::rimLine(c, b, tint, 2.5f);
    // Header band and a divider under it.
    const float top = b.cy - b.hh;
    // The tint starts near 0.12 alpha and fades to zero 80 px below the top edge, where the band
    // ends, so no hard border shows above the divider 4 px further down.
    c.shadeArea({static_cast<int>(b.cx - b.hw + 4), static_cast<int>(top + 4), static_cast<int>(b.cx + b.hw - 4),
                 static_cast<int>(top + 80)},
                [&](float, float y) { return tint.withAlpha(0.12f * (1 - (y - top) / 80)); }, Blend::Add);
    line(c, b.cx - b.hw + 30, top + 84, b.cx + b.hw - 30, top + 84, 0.8f, tint.withAlpha(0.8f), Blend::Add);
    // Faint grid inside the glass.
    c.fill(c.bounds(), [&](float x, float y) {
      // The modulo terms leave thin lines at multiples of 24 px: at x = 48, gx is 12 and the
      // distance is -0.5, inside a line, while midway between lines it is positive. The max with
      // the rounded box clips the grid to the glass. The lines count from the canvas origin, not
      // from the panel.
      const float inside = sdf::roundRect(x, y, b.cx, b.cy, b.hw - 8, b.hh - 8, 8);
      const float gx = std::abs(std::fmod(x, 24.0f) - 12), gy = std::abs(std::fmod(y, 24.0f) - 12);
      return std::max(inside, 11.5f - std::max(gx, gy));
    }, [&](float, float) { return tint.withAlpha(0.06f); }, Blend::Add);
    brackets(c, b, 26, mix(tint, palette::kWhite, 0.6f));
    neon::scanlines(c, 3, 0.12f);
    neon::grain(c, 0.08f, 17);
  }
  const auto glows = entry.params.value("glows", nlohmann::json::array());
  for (int f = 1; f < entry.frames; ++f) {
    Col col = palette::kCyan;
    // Glow frame f takes entry f - 1 of the list, since frame 0 is the panel itself. Frames beyond
    // the end of the list stay cyan, and an entry that is not a string makes get throw.
    if (static_cast<std::size_t>(f - 1) < glows.size()) parseHexColour(glows[static_cast<std::size_t>(f - 1)].get<std::string>(), col);
    glowFrame(strip[static_cast<size_t>(f)], b, col, 1.1f);
  }
  return strip;
}

// Icon inside a round button.
void icon(Canvas& c, const std::string& kind, float cx, float cy, float r, Col col) {
  // A kind that matches none of the three branches draws nothing, leaving the button without an
  // icon.
  if (kind == "replay") {
    // Circular arrow: an open ring with an arrow head at its end.
    c.fill(c.bounds(), [&](float x, float y) {
      const float ring = sdf::ring(x, y, cx, cy, r, r * 0.16f);
      const float ang = std::atan2(y - cy, x - cx);
      // Angles from -0.9 to -0.1 rad, at the upper right because y grows downwards, are forced to
      // a positive distance, which cuts the gap in the ring.
      return std::max(ring, ang > -0.9f && ang < -0.1f ? 1.0f : -1.0f);
    }, [&](float, float) { return col; });
    // The arrow head is centred on the ring at -0.9 rad, the end of the gap; change this angle
    // together with the one in the test above.
    const float ax = cx + r * std::cos(-0.9f), ay = cy + r * std::sin(-0.9f);
    c.fill(c.bounds(), [&](float x, float y) {
      return sdf::polygon(x, y, {{ax - r * 0.45f, ay - r * 0.05f}, {ax + r * 0.4f, ay - r * 0.35f}, {ax + r * 0.15f, ay + r * 0.45f}});
    }, [&](float, float) { return col; });
  } else if (kind == "back") {
    c.fill(c.bounds(), [&](float x, float y) {
      const float head = sdf::polygon(x, y, {{cx - r, cy}, {cx - r * 0.1f, cy - r * 0.8f}, {cx - r * 0.1f, cy + r * 0.8f}});
      // The shaft runs from cx - 0.2 r to cx + 0.9 r and so overlaps the head, which ends at cx -
      // 0.1 r; the union has no seam.
      const float shaft = sdf::roundRect(x, y, cx + r * 0.35f, cy, r * 0.55f, r * 0.2f, 1);
      return std::min(head, shaft);
    }, [&](float, float) { return col; });
  } else if (kind == "close") {
    line(c, cx - r * 0.6f, cy - r * 0.6f, cx + r * 0.6f, cy + r * 0.6f, r * 0.15f, col);
    line(c, cx + r * 0.6f, cy - r * 0.6f, cx - r * 0.6f, cy + r * 0.6f, r * 0.15f, col);
  }
}

// Round icon buttons: frame 0 the button (drawn additively, so light on black), then glow frames.
Strip paintIconButton(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float cx = entry.width / 2.0f, cy = entry.height / 2.0f, r = std::min(cx, cy) - 5;
  const Col tint = entry.colour("colour", palette::kCyan);
  const std::string kind = entry.text("icon", "replay");
  {
    Canvas& c = strip[0];
    // The disc darkens downwards, from 65% of the way to the night colour at the top to 90% at the
    // bottom.
    c.fill(c.bounds(), [&](float x, float y) { return sdf::circle(x, y, cx, cy, r); },
           [&](float, float y) { return mix(tint, palette::kNight, 0.65f + 0.25f * (y - cy + r) / (2 * r)); });
    c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r - 1, 1.3f); },
           [&](float, float) { return mix(tint, palette::kWhite, 0.4f); });
    icon(c, kind, cx, cy, r * 0.5f, palette::kWhite);
  }
  const auto glows = entry.params.value("glows", nlohmann::json::array());
  for (int f = 1; f < entry.frames; ++f) {
    Col col = tint;
    // Same indexing as in paintPanel, but frames without a listed colour fall back to the button's
    // own tint.
    if (static_cast<std::size_t>(f - 1) < glows.size()) parseHexColour(glows[static_cast<std::size_t>(f - 1)].get<std::string>(), col);
    Canvas& c = strip[static_cast<size_t>(f)];
    c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy, r - 1, 2.0f); },
           [&](float, float) { return col; });
    // The halo is built from the ring already on c and the ring is added back at half strength
    // before c is replaced, so c must stay intact until the move.
    Canvas halo = c.glow(4, col, 1.2f);
    halo.draw(c, 0, 0, Blend::Add, 0.5f);
    c = std::move(halo);
  }
  return strip;
}

// Wide glass buttons with a label per frame ("labels"), or one label for every frame ("label").
Strip paintTextButton(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const auto labels = entry.params.value("labels", nlohmann::json::array());
  const Col tint = entry.colour("colour", palette::kCyan);
  // The default is 42% of the height, cut to a whole number: a 64 px button gets size 26.
  const int size = static_cast<int>(entry.number("textSize", entry.height * 0.42f));
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    // Only frame 1 looks for "colour2"; every other frame keeps the main tint.
    const Col t = f == 1 ? entry.colour("colour2", tint) : tint;
    const Box b = whole(entry, 4, entry.height * 0.22f);
    neon::glassPanel(c, b, t, 2.0f, 0.9f);
    brackets(c, b, 8, mix(t, palette::kWhite, 0.5f));
    std::string label = entry.text("label", "");
    // A per-frame label wins over the common one, even when it is empty, which leaves that frame's
    // glass blank. Frames past the end of the list keep the common label.
    if (static_cast<std::size_t>(f) < labels.size()) label = labels[static_cast<std::size_t>(f)].get<std::string>();
    if (!label.empty()) {
      // The dark copy, offset by 1 px right and down, goes first so that the white text covers it
      // and stays readable on bright glass.
      drawTextCentred(c, label, Face::SansBold, size, entry.width / 2.0f + 1, entry.height / 2.0f + 1, hex(0x000000, 0.6f));
      drawTextCentred(c, label, Face::SansBold, size, entry.width / 2.0f, entry.height / 2.0f, palette::kWhite);
    }
    neon::scanlines(c, 3, 0.1f);
  }
  return strip;
}

// The name-entry field: a dark slot with a lit underline and a caret notch.
Strip paintTextField(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const Box b = whole(entry, 3, 8);
  neon::glassPanel(c, b, palette::kViolet, 1.6f, 0.92f);
  const float y = entry.height - 12.0f;
  line(c, 24, y, entry.width - 24.0f, y, 1.0f, palette::kCyan, Blend::Add);
  // A wider line at a quarter of the alpha over the same path adds a soft glow around the sharp
  // one.
  line(c, 24, y, entry.width - 24.0f, y, 3.0f, palette::kCyan.withAlpha(0.25f), Blend::Add);
  brackets(c, b, 14, palette::kMagenta);
  return strip;
}

// Level buttons (128 px orbs): 0 open, 1 open in gold, 2 selected, 3 locked.
Strip paintLevelButton(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  // At 128 px the radius is about 46, which leaves some 18 px on each side for the glow of the
  // selected frame.
  const float cx = entry.width / 2.0f, cy = entry.height / 2.0f, r = entry.width * 0.36f;
  const Col tints[] = {palette::kCyan, palette::kYellow, palette::kMagenta, hex(0x606A80)};
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    // The modulo keeps the index inside tints, but the lock and the selected look compare f
    // itself, so they apply to frames 3 and 2 alone.
    const Col t = tints[f % 4];
    const bool locked = f == 3;
    // 0.5236 rad is 30 degrees, half the step between two corners. Both hexagons use the same
    // turn, which keeps their sides parallel.
    const auto hexagon = sdf::regularPoints(cx, cy, r, 6, 0.5236f);
    const auto inner = sdf::regularPoints(cx, cy, r * 0.72f, 6, 0.5236f);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, hexagon); },
           [&](float, float y) { return mix(mix(palette::kNight, t, 0.4f), palette::kNight, (y - cy + r) / (2 * r)); });
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, hexagon), 2.2f); },
           [&](float, float) { return mix(t, palette::kWhite, 0.45f); });
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, inner), 0.8f); },
           [&](float, float) { return t.withAlpha(0.7f); }, Blend::Add);
    if (locked) {
      // Padlock.
      c.fill(c.bounds(), [&](float x, float y) { return sdf::ring(x, y, cx, cy - 8, 10, 2.6f); },
             [&](float, float) { return hex(0xA0A8C0); });
      // The body spans cy - 4 to cy + 20 and covers the lower part of the ring, leaving an arch as
      // the shackle. These sizes are in fixed pixels and do not scale with r.
      c.fill(c.bounds(), [&](float x, float y) { return sdf::roundRect(x, y, cx, cy + 8, 16, 12, 3); },
             [&](float, float) { return hex(0xA0A8C0); });
      dot(c, cx, cy + 7, 3, hex(0x202030));
    } else {
      neon::softLight(c, cx, cy, r * 0.6f, t, f == 2 ? 1.2f : 0.8f);
      dot(c, cx, cy, 5, palette::kWhite);
    }
    if (!locked) neon::glowUnder(c, f == 2 ? 9 : 6, t, f == 2 ? 1.4f : 0.9f);
    neon::scanlines(c, 3, 0.15f);
  }
  return strip;
}

// Stage marker over an open level button: three pips under the orb, frame s lighting s + 1.
Strip paintStageMarker(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float cx = entry.width / 2.0f, y = entry.height * 0.86f;
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    for (int i = 0; i < 3; ++i) {
      const bool lit = i <= f;
      // The pips sit at -16, 0 and +16 px from the centre; each is 10 px wide, so 6 px remain
      // between them.
      const float px = cx + (i - 1) * 16.0f;
      c.fill(c.bounds(), [&](float x, float yy) { return sdf::roundRect(x, yy, px, y, 5, 4, 1.5f); },
             [&](float, float) { return lit ? palette::kYellow : hex(0x404058); });
    }
    neon::glowUnder(c, 3, palette::kYellow, 0.8f);
  }
  return strip;
}

// Price badge over a locked level button: a star holding the frame's number.
Strip paintCostBadge(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  // Any state other than "lit", including a missing one, gives the grey badge without a glow.
  const bool lit = entry.text("state", "dim") == "lit";
  const float cx = entry.width / 2.0f, cy = entry.height * 0.5f, r = entry.width * 0.3f;
  const Col body = lit ? palette::kYellow : hex(0x707890);
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    const auto star = sdf::starPoints(cx, cy, r, r * 0.5f, 5);
    c.fill(c.bounds(), [&](float x, float y) { return sdf::polygon(x, y, star); },
           [&](float, float y) { return mix(mix(body, palette::kWhite, 0.3f), body.scaled(0.6f), (y - cy + r) / (2 * r)); });
    c.fill(c.bounds(), [&](float x, float y) { return sdf::outline(sdf::polygon(x, y, star), 1.2f); },
           [&](float, float) { return palette::kWhite.withAlpha(0.8f); });
    // The printed number is the frame index, starting at 0, so a strip needs one frame more than
    // its highest price.
    drawTextCentred(c, std::to_string(f), Face::SansBold, static_cast<int>(r * 0.9f), cx, cy + 2, hex(0x140C00));
    if (lit) neon::glowUnder(c, 6, palette::kOrange, 1.2f);
  }
  return strip;
}

// Settings gear.
Strip paintGear(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = entry.width / 2.0f, cy = entry.height / 2.0f, r = entry.width * 0.34f;
  c.fill(c.bounds(), [&](float x, float y) {
    const float ang = std::atan2(y - cy, x - cx);
    // The cosine passes 0.3 over about 40% of each of its eight periods, giving eight teeth
    // narrower than the gaps. Their tips reach 1.22 r, about 0.41 of the width, which leaves a
    // margin for the glow.
    const float teeth = r + (std::cos(ang * 8) > 0.3f ? r * 0.22f : 0.0f);
    const float outer = std::hypot(x - cx, y - cy) - teeth;
    // Negating the distance to the inner circle and taking the max cuts the axle hole out of the
    // gear.
    return std::max(outer, -(std::hypot(x - cx, y - cy) - r * 0.42f));
  }, [&](float x, float y) { return mix(palette::kWhite, palette::kCyan, clamp01(std::hypot(x - cx, y - cy) / r)); });
  neon::glowUnder(c, 8, palette::kCyan, 1.0f);
  return strip;
}

// Settings toggle: frame 0 on (lit, knob right), frame 1 off (dim, knob left).
Strip paintToggle(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    const bool on = f == 0;
    const Col t = on ? palette::kLime : hex(0x8A2040);
    // The corner radius equals the half height, which rounds the ends into semicircles.
    const Box b{w / 2, h / 2, w / 2 - 4, h / 2 - 6, h / 2 - 6};
    neon::glassPanel(c, b, t, 2.0f, 0.9f);
    // The knob mirrors around the middle: for a 96 x 48 sprite it sits at x = 70 when on and x =
    // 26 when off, with radius 14. The height must exceed 20 px for that radius to be positive.
    const float kx = on ? w - h / 2 - 2 : h / 2 + 2;
    c.fill(c.bounds(), [&](float x, float y) { return sdf::circle(x, y, kx, h / 2, h / 2 - 10); },
           [&](float x, float y) { return mix(palette::kWhite, on ? palette::kLime : hex(0x9098B0), clamp01(std::hypot(x - kx, y - h / 2) / 12)); });
    if (on) neon::glowUnder(c, 5, palette::kLime, 0.9f);
  }
  return strip;
}

// Connection status: frame 0 online (green signal bars), frame 1 offline (red bars, struck out).
Strip paintStatus(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  for (int f = 0; f < entry.frames; ++f) {
    Canvas& c = strip[static_cast<size_t>(f)];
    const Col t = f == 0 ? palette::kLime : palette::kRed;
    for (int i = 0; i < 4; ++i) {
      // Each bar gets a quarter of the inner width less a 2 px gap, and rises a quarter of the
      // inner height per step. At 38 x 38 the bars start at x = 5, 13, 21 and 29, with tops at y =
      // 27, 19, 11 and 3.
      const float bx = 3 + i * (w - 6) / 4 + 2, top = h - 3 - (i + 1) * (h - 6) / 4;
      c.shadeArea({static_cast<int>(bx), static_cast<int>(top), static_cast<int>(bx + (w - 6) / 4 - 2), static_cast<int>(h - 3)},
                  [&](float, float) { return f == 0 ? t : t.withAlpha(i < 1 ? 1.0f : 0.35f); });
    }
    // The strike goes on last so that it crosses over the bars, of which only the shortest keeps
    // full strength when offline.
    if (f == 1) line(c, 3, 3, w - 3, h - 3, 1.3f, palette::kRed);
  }
  return strip;
}

}  // namespace

// All painters share one table type with the other add functions, so a key reused elsewhere would
// make the later assignment replace the earlier one.
void addUiPainters(PainterTable& table) {
  table["panel"] = paintPanel;
  table["iconButton"] = paintIconButton;
  table["textButton"] = paintTextButton;
  table["textField"] = paintTextField;
  table["levelButton"] = paintLevelButton;
  table["stageMarker"] = paintStageMarker;
  table["costBadge"] = paintCostBadge;
  table["gear"] = paintGear;
  table["toggle"] = paintToggle;
  table["status"] = paintStatus;
}

}  // namespace assetgen
