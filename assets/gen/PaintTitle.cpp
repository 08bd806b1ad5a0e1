// The game's logo on the title screen: a neon name torn by RGB split and slice glitches, and the
// white version the outro fades to.
#include <cmath>

#include "NeonKit.h"
#include "Painters.h"
#include "Shapes.h"
#include "Text.h"

namespace assetgen {
namespace {

// The name in white, centred on (cx, cy) of a canvas of the sprite's size.
Canvas nameLayer(const SpriteSpec& entry, float cx, float cy) {
  Canvas layer(entry.width, entry.height);
  drawTextCentred(layer, entry.text("text", "FIELDBREAK"), Face::SansBold, static_cast<int>(entry.number("size", 140)), cx, cy,
                  palette::kWhite);
  return layer;
}

Strip paintLogo(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = entry.width / 2.0f, cy = entry.number("y", 220);
  const Canvas name = nameLayer(entry, cx, cy);
  Rng rng = Rng::fromName(entry.name);
  // Halo, then the two split colour ghosts, then the hot core sliced by glitch bands.
  c = name.glow(18, palette::kMagenta, 1.4f);
  c.draw(name.glow(6, palette::kCyan, 0.8f), 0, 0, Blend::Add);
  c.draw(name, -6, 0, Blend::Add, 0.9f, palette::kCyan);
  c.draw(name, 6, 2, Blend::Add, 0.9f, palette::kMagenta);
  Canvas core = name;
  neon::glitchBands(core, rng, 7, 28, 10);
  c.draw(core, 0, 0, Blend::Over, 1.0f, hex(0xFFF6FF));
  // An underline bar with a gap, and tick marks.
  const float y = cy + entry.number("size", 140) * 0.62f;
  neon::line(c, cx - 420, y, cx - 40, y, 1.5f, palette::kCyan, Blend::Add);
  neon::line(c, cx + 40, y, cx + 420, y, 1.5f, palette::kMagenta, Blend::Add);
  neon::dot(c, cx, y, 4, palette::kWhite);
  for (int i = 0; i < 6; ++i) {
    neon::line(c, cx - 440 - i * 10.0f, y - 6, cx - 440 - i * 10.0f, y + 6, 0.7f, palette::kCyan.withAlpha(0.7f), Blend::Add);
    neon::line(c, cx + 440 + i * 10.0f, y - 6, cx + 440 + i * 10.0f, y + 6, 0.7f, palette::kMagenta.withAlpha(0.7f), Blend::Add);
  }
  neon::scanlines(c, 3, 0.25f);
  return strip;
}

Strip paintLogoWhite(const SpriteSpec& entry) {
  Strip strip = blankStrip(entry);
  Canvas& c = strip[0];
  const float cx = entry.width / 2.0f, cy = entry.number("y", 220);
  const Canvas name = nameLayer(entry, cx, cy);
  c = name.glow(14, palette::kWhite, 0.9f);
  c.draw(name, 0, 0);
  return strip;
}

}  // namespace

void addTitlePainters(PainterTable& table) {
  table["logo"] = paintLogo;
  table["logoWhite"] = paintLogoWhite;
}

}  // namespace assetgen
