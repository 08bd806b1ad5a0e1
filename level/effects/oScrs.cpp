/*
 * Sends a spark off at a random angle until its timer replaces the drift with a straight rise. Its
 * alpha is rolled once and does not fade, so leaving the room is what removes it.
 */
#include "level/effects/oScrs.h"

#include "engine/gfx/Renderer.h"
#include "level/Stage.h"

FB_REGISTER(oScrs)

void oScrs::describe(engine::FieldTable& t) {
  t.add("xs", &oScrs::xs).add("ys", &oScrs::ys).add("al", &oScrs::al).add("del", &oScrs::del);
  level::describeDrift<oScrs>(t);
}

void oScrs::onCreate() {
  engine::Random& rnd = engine::game().random();
  sprite = level::ownSprite(*this);
  al = rnd.real(0, 1);
  drift.atAngle(rnd.real(0, 360), 1);
  // The random delay keeps sparks created together from all rising at once.
  setTimer(kDriftTimer, rnd.irandom(5, 105));
}

void oScrs::onTimer(int index) {
  if (index != kDriftTimer) return;
  del = 1;
  drift.vx = 0;
  drift.vy = -kRise;
}

void oScrs::onStep() {
  // Set again in every step, so other values written to these scales do not last.
  xs = ys = kScale;
  xscale = yscale = static_cast<float>(kScale);
  drift.apply(*this);
}

void oScrs::onLeaveRoom() { engine::game().destroy(this); }

void oScrs::onDraw() {
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  engine::gfx::DrawParams p;
  // The flicker is as large as the scale itself, so the drawn size ranges from 0 to 0.8.
  p.xscale = static_cast<float>(xs + rnd.real(-0.4, 0.4));
  p.yscale = static_cast<float>(ys + rnd.real(-0.4, 0.4));
  p.alpha = static_cast<float>(al);
  g.gfx().drawSprite(sprite, 0, x, y, p);
}
