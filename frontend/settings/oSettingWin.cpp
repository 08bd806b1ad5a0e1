/*
 * Places the window's close button and two toggles at creation, then each step advances the
 * inherited wipe, whose scWin stretches the window vertically.
 */
#include "frontend/settings/oSettingWin.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "frontend/settings/oButCheck.h"
#include "level/results/oButR.h"

FB_REGISTER(oSettingWin)

void oSettingWin::onCreate() {
  engine::Game& g = engine::game();
  sprite = g.spriteId("sSettingWin");
  // Only this button follows y; the toggles below sit at fixed room positions.
  g.create<oButR>(618, y + 180, -50)->s = "set";
  g.create<oButCheck>(580, 230, -50)->s = "snd";
  g.create<oButCheck>(580, 330, -50)->s = "msc";
}

void oSettingWin::onStep() { step(); }

void oSettingWin::onDraw() {
  engine::gfx::DrawParams p;
  p.yscale = static_cast<float>(scWin);
  engine::game().gfx().drawSprite(sprite, 0, x, y, p);
  drawGlow(sprite, 1, x, y, "Settings", x + 20, y - 250);
  frontend::settings::drawCaption("Settings", x + 20, y - 250);
}
