/*
 * Flies white streaks whose speed and frame follow the title screen's two flags. The flags are
 * read afresh at creation and in each step, before fly() moves the streak, so a change of speed
 * acts in the same frame.
 */
#include "level/effects/oPyl2.h"

#include "frontend/title/oMainMenu.h"
#include "level/Stage.h"

FB_REGISTER(oPyl2)

namespace {
/// A flag of the title screen (`tap`, `goRoom`); 0 outside the title room.
int titleFlag(int oMainMenu::*flag) {
  // The menu is looked up on each call, so no pointer to it outlives the title room.
  const oMainMenu* menu = engine::game().first<oMainMenu>();
  return menu && menu->*flag != 0 ? 1 : 0;
}
}  // namespace

void oPyl2::describe(engine::FieldTable& t) {
  describeStreak<oPyl2>(t);
  t.add("im", &oPyl2::im);
}

void oPyl2::onCreate() {
  engine::Random& rnd = engine::game().random();
  rnd.reseed();
  sprite = level::ownSprite(*this);
  imageSpeed = 0;
  xs = rnd.real(0, 0.3);
  aimAtRightEdge();
  al = rnd.real(0, 0.8) - xs;
  col = engine::gfx::colours::white;
  const bool tapped = titleFlag(&oMainMenu::tap);
  im = tapped ? 1 : 0;
  // With xs 0.2 this gives 20 to 80 px per frame before the tap and 4 to 40 after it.
  sp = tapped ? rnd.real(20, 200) * xs : rnd.real(100, 400) * xs;
}

void oPyl2::onStep() {
  engine::Random& rnd = engine::game().random();
  const int tap = titleFlag(&oMainMenu::tap);
  const int goRoom = titleFlag(&oMainMenu::goRoom);
  im = tap;
  if (tap) {
    if (!goRoom) {
      // Slowing stops once sp is no longer positive.
      if (sp > 0) sp -= rnd.real(0.01, 0.05);
    } else {
      sp += rnd.real(0.2, 0.5);
      // Fading does not remove the streak; leaving the room does.
      al -= 0.01;
    }
  }
  fly();
}

void oPyl2::onDraw() {
  engine::Game& g = engine::game();
  engine::gfx::DrawParams p;
  p.xscale = p.yscale = static_cast<float>(xs);
  p.alpha = static_cast<float>(al - g.random().real(0, 0.05));
  g.gfx().drawSprite(sprite, im, x, y, p);
  g.gfx().drawLine(x, y, cntX, cntY, 0.2f, engine::gfx::colours::white, engine::gfx::colours::white, 0.5f);
}
