/*
 * Drifts a puff upward at a constant speed while its alpha runs down, then destroys it.
 */
#include "level/effects/oSmk.h"

#include "level/Stage.h"

FB_REGISTER(oSmk)

void oSmk::describe(engine::FieldTable& t) {
  t.add("al", &oSmk::al).add("sp", &oSmk::sp);
  level::describeDrift<oSmk>(t);
}

void oSmk::onCreate() {
  engine::Random& rnd = engine::game().random();
  sprite = level::ownSprite(*this);
  al = rnd.real(0, 1);
  alpha = static_cast<float>(al);
  sp = rnd.real(0, 0.5);
  const int dx = rnd.irandom(-2, 2);
  // The sideways offset is at most 2 against 50 upward, so the path is nearly vertical.
  drift.toward(x, y, x + static_cast<float>(dx), y - 50, sp);
}

void oSmk::onStep() {
  drift.apply(*this);
  al -= kFade;
  alpha = static_cast<float>(al);
  if (al <= 0) engine::game().destroy(this);
}
