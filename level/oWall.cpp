/*
 * Lights a wall on ball contact and lets it fade. Contact sets al to the look's hit value, each
 * step lowers it towards the rest value, and drawing adds a jittering copy while it is above rest.
 */
#include "level/oWall.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "level/Stage.h"
#include "level/oBall.h"

FB_REGISTER(oWall)

void oWall::describe(engine::FieldTable& t) { t.add("al", &oWall::al); }

void oWall::onCreate() {
  std::string name = type().name;
  name[0] = 's';  // oWallL -> sWallL
  sprite = engine::game().spriteId(name);
  usePhysics(true);
}

void oWall::onContact(engine::Object& other) {
  if (other.is<oBall>()) al = look().hit;
}

void oWall::onStep() {
  const double rest = look().rest;
  if (al > rest) al -= 0.05;
  // Lands exactly on rest, and lifts a new top wall from 0 to 0.3 in its first step.
  if (al < rest) al = rest;
}

void oWall::onDraw() {
  engine::Game& g = engine::game();
  const Look l = look();
  engine::gfx::DrawParams p;
  p.alpha = static_cast<float>(al);
  g.gfx().drawSprite(sprite, 0, x, y, p);
  if (level::fallenTo(al, l.rest)) return;
  const auto shift = static_cast<float>(g.random().real(-0.2, 0.2));
  const auto stretch = static_cast<float>(1 + g.random().real(-0.2, 0.2));
  p.tint = engine::gfx::colours::cyan;
  if (l.vertical) {
    p.yscale = stretch;
    g.gfx().drawSprite(sprite, 0, x, y + shift, p);
  } else {
    p.xscale = stretch;
    g.gfx().drawSprite(sprite, 0, x + shift, y, p);
  }
}
