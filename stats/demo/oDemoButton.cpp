/*
 * Gives the demo buttons their shared sprite, drawing and delayed action; a tap only arms timer 0,
 * whose firing calls the subclass's act.
 */
#include "stats/demo/oDemoButton.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

FB_REGISTER(oDemoButton)

namespace gfx = engine::gfx;

void oDemoButton::describe(engine::FieldTable& t) { t.add("text", &oDemoButton::text); }

void oDemoButton::onCreate() { sprite = engine::game().spriteId("sDemoButton"); }

void oDemoButton::onTap() { setTimer(0, 1); }

void oDemoButton::onTimer(int index) {
  if (index == 0) act();
}

void oDemoButton::onDraw() {
  // The sprite goes first, so the label lies on top.
  drawSelf();
  engine::game().gfx().drawText(gfx::Font::fontNormal, text, x, y, gfx::HAlign::Center, gfx::VAlign::Middle, 1, 1,
                                0, gfx::Corners::all(gfx::colours::white), 1);
}
