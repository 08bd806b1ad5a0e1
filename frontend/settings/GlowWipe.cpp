/*
 * Animates an unfolding scale and a shrinking ring of jittered glow copies. The owner calls step
 * once a frame and drawGlow while drawing; restart replays the glow.
 */
#include "frontend/settings/GlowWipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

namespace frontend::settings {

namespace gfx = engine::gfx;

// The unfolding takes 10 frames and the wipe 72, as 360 falls by 5 a frame.
void GlowWipe::step() {
  scWin = std::min(1.0, scWin + 0.1);
  if (bm == 1) {
    bmStr -= 5;
    if (bmStr <= 0) bm = 0;
  }
}

// scWin is left alone, so the glow replays without a second unfolding.
void GlowWipe::restart() {
  bmStr = 360;
  bm = 1;
}

void GlowWipe::drawGlow(gfx::SpriteId sprite, int frame, float x, float y, std::string_view caption, float cx,
                        float cy) const {
  if (bm != 1) return;
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  gfx::Renderer& r = g.gfx();
  r.setBlend(gfx::Blend::Additive);
  const auto green = gfx::Corners::all(gfx::colours::green);
  // At 360 this draws 36 copies, at angles 0 to 350; at 5 only the one at angle 0 is left.
  for (int c = 0; c < bmStr; c += 10) {
    // Counter-clockwise with y down.
    const double rad = c * std::numbers::pi / 180.0;
    const double ux = std::cos(rad), uy = -std::sin(rad);
    gfx::DrawParams p;
    const double dx = ux * rnd.random(3), dy = uy * rnd.random(3);
    p.xscale = static_cast<float>(1 + rnd.real(-0.01, 0.01));
    p.yscale = static_cast<float>(scWin + rnd.real(-0.01, 0.01));
    // With alWin at 1 each copy gets a random alpha between 0 and 0.2, which makes the halo
    // flicker.
    p.alpha = static_cast<float>(alWin * 0.2 - rnd.random(0.2));
    r.drawSprite(sprite, frame, x + static_cast<float>(dx), y + static_cast<float>(dy), p);
    const double tx = ux * rnd.random(10), ty = uy * rnd.random(10);
    const float sx = static_cast<float>(1 + rnd.real(-0.1, 0.1));
    const float sy = static_cast<float>(1 + rnd.real(-0.1, 0.1));
    const float ta = static_cast<float>(alWin * 0.15 - rnd.random(0.2));
    r.drawText(gfx::Font::f5, caption, cx + static_cast<float>(tx), cy + static_cast<float>(ty), gfx::HAlign::Center,
               gfx::VAlign::Middle, sx, sy, 0, green, ta);
  }
  // Whatever is drawn next, the plain caption included, relies on normal blending.
  r.setBlend(gfx::Blend::Normal);
}

void drawCaption(std::string_view caption, float x, float y) {
  engine::game().gfx().drawText(gfx::Font::f5, caption, x, y, gfx::HAlign::Center, gfx::VAlign::Middle, 1, 1, 0,
                                gfx::Corners::all(gfx::colours::silver), 0.8f);
}

}  // namespace frontend::settings
