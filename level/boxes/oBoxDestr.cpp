/*
 * Breaks the box inside the contact callback itself, so neither the hit timer nor the destruction
 * strip plays a part on this path.
 */
#include "level/boxes/oBoxDestr.h"

#include "engine/core/Game.h"
#include "level/Stage.h"
#include "level/boxes/oBoxDestr20.h"
#include "level/effects/oScore.h"
#include "level/hazards/oDestr.h"
#include "level/oBall.h"
#include "level/oSys.h"

FB_REGISTER(oBoxDestr)

void oBoxDestr::onContact(engine::Object& other) {
  if (other.is<oBall>()) burst(other);
}

// No strip, no score sparks, and not counted among the broken boxes.
void oBoxDestr::burst(const engine::Object& ball) {
  engine::Game& g = engine::game();
  blick = 1;
  oSys* sys = level::controller();
  const int points = breakPoints();
  g.create<oScore>(x, y, -3)->scr = points;
  if (sys) sys->scr += points;
  flashAndHitSound();
  // Offsets run 0 to 60 across and 0 to 20 down, so the fragments tile the 80x40 box.
  for (int i = 0; i < kColumns; ++i)
    for (int j = 0; j < kRows; ++j) g.create<oBoxDestr20>(x + kCell * i, y + kCell * j, 0);
  g.create<oDestr>(ball.x, ball.y, 0);
  g.destroy(this);
}
