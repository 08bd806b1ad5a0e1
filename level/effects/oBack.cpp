/*
 * Draws one randomly placed, stretched and faded sGlitch sprite per draw while the controller's
 * glitch equals 1. It keeps no patch between draws, so each one is rolled afresh.
 */
#include "level/effects/oBack.h"

#include "engine/gfx/Renderer.h"
#include "level/Stage.h"
#include "level/oSys.h"

FB_REGISTER(oBack)

void oBack::onCreate() { depth = 0; }

void oBack::onDraw() {
  const oSys* sys = level::controller();
  // Without a level controller nothing is drawn.
  if (!sys || sys->glitch != 1) return;
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  const auto px = static_cast<float>(x + rnd.real(0, 1280));
  const auto py = static_cast<float>(y + rnd.real(0, 768));
  engine::gfx::DrawParams p;
  p.xscale = static_cast<float>(1 + rnd.real(-0.5, 1));
  p.yscale = static_cast<float>(1 + rnd.real(-0.5, 1));
  p.alpha = static_cast<float>(rnd.real(0, 0.8));
  g.gfx().drawSprite(g.spriteId("sGlitch"), 0, px, py, p);
}
