/*
 * Fades a trail piece by lowering al, copying it to the drawn alpha, and destroying the piece once
 * al has run out.
 */
#include "level/effects/oDrt.h"

#include "level/Stage.h"

FB_REGISTER(oDrt)

void oDrt::describe(engine::FieldTable& t) { t.add("al", &oDrt::al); }

void oDrt::onCreate() {
  sprite = level::ownSprite(*this);
  al = alpha = 1;
}

void oDrt::onStep() {
  al -= kFade;
  alpha = static_cast<float>(al);
  if (level::fallenTo(al, 0)) engine::game().destroy(this);
}
