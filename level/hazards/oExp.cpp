/*
 * Grows an explosion by a random rate per step until it reaches its end scale, and draws it as a
 * cluster of jittered additive sprites. Its hit area is set once at creation and does not follow
 * xs.
 */
#include "level/hazards/oExp.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "level/Stage.h"
#include "level/hazards/HitArea.h"

FB_REGISTER(oExp)

namespace {
// Used when the sprite is missing: about a box's half width.
constexpr float kFallbackRadius = 20;
}  // namespace

void oExp::describe(engine::FieldTable& t) { t.add("xs", &oExp::xs).add("sp", &oExp::sp).add("al", &oExp::al); }

void oExp::onCreate() {
  engine::Game& g = engine::game();
  sprite = g.spriteId("sExp");
  imageSpeed = 0;
  xs = 0;
  // The rate also decides the lifetime: at 0.4 the scale passes 3 on the 8th step, at 0.5 it
  // reaches it on the 6th.
  sp = g.random().real(0, 1);
  al = 0.3;
  usePhysicsShape(level::spriteOutline(*this, kFallbackRadius), level::hazardSettings());
}

// Lives ceil(3 / sp) frames.
void oExp::onStep() {
  xs += sp;
  if (xs >= kEndScale) engine::game().destroy(this);
}

void oExp::onDraw() {
  namespace gfx = engine::gfx;
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  gfx::Renderer& r = g.gfx();
  r.setBlend(gfx::Blend::Additive);
  gfx::DrawParams p;
  for (const level::Direction& d : level::ring()) {
    // Each direction gets a red and a yellow copy with separate rolls, so the two colours do not
    // line up.
    for (gfx::Colour tint : {gfx::colours::red, gfx::colours::yellow}) {
      const double dist = rnd.real(0, 3);
      p.xscale = static_cast<float>(xs + rnd.real(-0.1, 0.1));
      p.yscale = static_cast<float>(xs + rnd.real(-0.1, 0.1));
      p.tint = tint;
      // Ranges from 0.3 down to -0.1, which makes the copies flicker.
      p.alpha = static_cast<float>(al - rnd.real(0, 0.4));
      r.drawSprite(sprite, 0, x + static_cast<float>(dist * d.cos), y - static_cast<float>(dist * d.sin), p);
    }
  }
  // The blend mode belongs to the shared renderer, so it is put back for whatever draws next.
  r.setBlend(gfx::Blend::Normal);
}
