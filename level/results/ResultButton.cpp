/*
 * Opens a result button to full height and draws it with a flickering glow; derived buttons pass
 * the glow frame to drawButton.
 */
#include "level/results/ResultButton.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "level/Stage.h"

FB_REGISTER(oResultButton)

namespace gfx = engine::gfx;

void oResultButton::describe(engine::FieldTable& t) {
  t.add("s", &oResultButton::s).add("scWin", &oResultButton::scWin);
}

// Only the drawing unfolds: the tap area keeps the full sprite from the first frame.
void oResultButton::onStep() { scWin = std::min(1.0, scWin + 0.1); }

void oResultButton::drawButton(int glowFrame) const {
  engine::Game& g = engine::game();
  gfx::Renderer& r = g.gfx();
  gfx::DrawParams p;
  p.yscale = static_cast<float>(scWin);
  r.setBlend(gfx::Blend::Additive);
  for (const auto& d : level::ring()) {
    // Each copy sits 3 px out on the ring with its own random alpha from 0 to 0.2, which makes the
    // glow flicker.
    p.alpha = static_cast<float>(0.2 - g.random().real(0, 0.2));
    r.drawSprite(sprite, glowFrame, x + static_cast<float>(d.cos * 3), y + static_cast<float>(d.sin * 3), p);
  }
  p.alpha = 1;
  r.drawSprite(sprite, 0, x, y, p);
  r.setBlend(gfx::Blend::Normal);
}
