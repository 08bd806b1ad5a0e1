/*
 * Rolls a spark's look and velocity at creation, holds it in place until the timer sets active,
 * then lets it drift. Fading runs from the first step, hold included, so a faint spark can vanish
 * before it ever moves.
 */
#include "level/effects/oIskr.h"

#include "engine/gfx/Renderer.h"
#include "level/Stage.h"

FB_REGISTER(oIskr)

void oIskr::describe(engine::FieldTable& t) {
  t.add("al", &oIskr::al).add("sp", &oIskr::sp).add("xs", &oIskr::xs).add("active", &oIskr::active);
  level::describeDrift<oIskr>(t);
}

void oIskr::onCreate() {
  engine::Random& rnd = engine::game().random();
  sprite = level::ownSprite(*this);
  al = rnd.real(0, 1);
  sp = rnd.real(0, 3);
  xs = rnd.real(0, 1.2);
  // If both offsets come out 0, the spark flies right.
  const int dx = rnd.irandom(-10, 10);
  const int dy = rnd.irandom(-10, 10);
  drift.toward(x, y, x + static_cast<float>(dx), y + static_cast<float>(dy), sp);
  angle = static_cast<float>(rnd.real(0, 10));
  setTimer(kHoldTimer, kHoldFrames);
}

void oIskr::onTimer(int index) {
  if (index == kHoldTimer) active = 1;
}

// Like a body switched into the simulation by the timer, it moves from the next frame on.
void oIskr::onStep() {
  // Tested before moving_ is refreshed, which delays the first move by one step after active is
  // seen.
  if (moving_) drift.apply(*this);
  moving_ = active != 0;
  // An alpha of 0.5 lasts about 100 steps.
  al -= kFade;
  if (al <= 0) engine::game().destroy(this);
}

void oIskr::onDraw() {
  engine::gfx::DrawParams p;
  p.xscale = p.yscale = static_cast<float>(xs);
  p.angle = angle;
  p.alpha = static_cast<float>(al);
  engine::game().gfx().drawSprite(sprite, 0, x, y, p);
}
