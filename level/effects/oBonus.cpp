/*
 * Moves a falling pickup, alternates its two frames by a sweeping phase, and ends it through
 * announce(), whether tapped or lost.
 */
#include "level/effects/oBonus.h"

#include "engine/gfx/Renderer.h"
#include "level/Stage.h"
#include "level/effects/oText.h"
#include "level/oSys.h"

FB_REGISTER(oBonus)

namespace gfx = engine::gfx;

void oBonus::describe(engine::FieldTable& t) { t.add("xs", &oBonus::xs).add("xsD", &oBonus::xsD).add("im", &oBonus::im); }

void oBonus::onCreate() {
  sprite = level::ownSprite(*this);
  imageSpeed = 0;
}

void oBonus::onStep() {
  moveTo(x, y + kFall);
  if (xsD == 0) {
    xs -= kSweep;
    // A full sweep covers 2 in steps of 0.05, about 40 frames. The frame stays 0 for the first
    // descent and rise, then changes at each turn.
    if (level::fallenTo(xs, -1)) {
      xsD = 1;
      im = 0;
    }
  } else {
    xs += kSweep;
    if (level::reached(xs, 1)) {
      xsD = 0;
      im = 1;
    }
  }
  frame = static_cast<float>(im);
}

// Credits or debits the spare balls if there is a controller; the text and the removal happen
// either way.
void oBonus::announce(const char* text, int balls) {
  engine::Game& g = engine::game();
  if (oSys* sys = level::controller()) sys->balsF += balls;
  g.create<oText>(600, 300, -4)->txt = text;
  g.destroy(this);
}

void oBonus::onTap() { announce("+1 ball", 1); }

void oBonus::onLeaveRoom() { announce("-1 ball", -1); }

void oBonus::onDraw() {
  gfx::Renderer& r = engine::game().gfx();
  r.setBlend(gfx::Blend::Additive);
  for (const level::Direction& d : level::ring())
    r.drawSprite(sprite, im, x + static_cast<float>(3 * d.cos), y - static_cast<float>(3 * d.sin));
  // Restored so that later drawing is not additive too.
  r.setBlend(gfx::Blend::Normal);
}
