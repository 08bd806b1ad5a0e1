/*
 * Shows a text as a black copy with a white one over it, growing from nothing. The timer only sets
 * go; onStep() then fades both copies and destroys the object when both alphas have run out.
 */
#include "level/effects/oText.h"

#include "engine/gfx/Renderer.h"
#include "level/Stage.h"

FB_REGISTER(oText)

namespace gfx = engine::gfx;

void oText::describe(engine::FieldTable& t) {
  t.add("txt", &oText::txt).add("xs", &oText::xs).add("al", &oText::al).add("al3", &oText::al3).add("go", &oText::go);
}

void oText::onCreate() {
  xs = 0;
  al = al3 = 1;
  setTimer(kHoldTimer, kHoldFrames);
}

void oText::onTimer(int index) {
  if (index == kHoldTimer) go = 1;
}

void oText::onStep() {
  // Growth takes about 12 steps and runs inside the hold time, since the timer starts at creation.
  if (xs < 1.2) xs += 0.1;
  if (!go) return;
  al -= 0.01;
  al3 -= 0.01;
  // Both alphas start at 1 and fall in step, so they run out together unless one is changed from
  // outside.
  if (level::fallenTo(al, 0) && level::fallenTo(al3, 0)) engine::game().destroy(this);
}

void oText::onDraw() {
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  const auto s = static_cast<float>(xs);
  const auto sx = static_cast<float>(xs + rnd.real(-0.01, 0.01));
  const auto sy = static_cast<float>(xs + rnd.real(-0.01, 0.01));
  const auto dx = static_cast<float>(rnd.real(-1, 1)), dy = static_cast<float>(rnd.real(-1, 1));
  g.gfx().drawText(gfx::Font::f2, txt, x + dx, y + dy, gfx::HAlign::Center, gfx::VAlign::Middle, sx, sy, 0,
                   gfx::Corners::all(gfx::colours::black), static_cast<float>(al));
  // Drawn second, 2 px right and down, with its own jitter, so it covers most of the black copy.
  const auto lx = static_cast<float>(rnd.real(-1, 1)), ly = static_cast<float>(rnd.real(-1, 1));
  // Adds up to 0.5, so the white copy can still show when al3 is close to 0.
  const auto flicker = static_cast<float>(al3 + rnd.real(0, 0.5));
  g.gfx().drawText(gfx::Font::f2, txt, x + 2 + lx, y + 2 + ly, gfx::HAlign::Center, gfx::VAlign::Middle, s, s, 0,
                   gfx::Corners::all(gfx::colours::white), flicker);
}
