/*
 * Holds the launch, flight and drawing that the streak types share. A launch rolls the look and
 * aims from the current position, fly() then advances along that aim, and drawStreak() joins the
 * new position to the one fly() kept.
 */
#include "level/effects/Streak.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

namespace level {

void Streak::onLeaveRoom() { engine::game().destroy(this); }

namespace {
constexpr engine::gfx::Colour kMapColours[] = {engine::gfx::colours::white, engine::gfx::colours::yellow,
                                               engine::gfx::colours::magenta, engine::gfx::colours::black};
}

void Streak::launchMapStreak() {
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  rnd.reseed();
  // Skips the type name's first character, so oPyl3 looks for sPyl3.
  sprite = g.spriteId(std::string("s") + (type().name + 1));
  if (sprite == engine::gfx::kNoSprite) sprite = g.spriteId("sPyl");
  imageSpeed = 0;
  xs = rnd.real(0, 0.7);
  aimAtRightEdge();
  // Speed scales with size, so larger streaks tend to fly faster.
  sp = rnd.real(1, 20) * xs;
  // Can come out negative: a roll of 0.2 with xs 0.5 gives -0.3.
  al = rnd.real(0, 0.7) - xs;
  col = kMapColours[rnd.irandom(0, 3)];
}

void Streak::aimAtRightEdge() {
  const double ty = engine::game().random().real(0, 720);
  // The y difference is negated to give a counter-clockwise angle; from (0, 360) to height 0 it is
  // about 15.7 degrees.
  dir = std::atan2(-(ty - y), 1280.0 - x) * 180 / std::numbers::pi;
}

void Streak::fly() {
  // Must be kept before the move, or the trail would have no length.
  cntX = x;
  cntY = y;
  const double rad = dir * std::numbers::pi / 180;
  moveTo(x + static_cast<float>(sp * std::cos(rad)), y - static_cast<float>(sp * std::sin(rad)));
}

void Streak::drawStreak(int frameIndex, float lineWidth, float lineAlpha) const {
  engine::Game& g = engine::game();
  engine::gfx::DrawParams p;
  p.xscale = p.yscale = static_cast<float>(xs);
  p.tint = col;
  p.alpha = static_cast<float>(al - g.random().real(0, 0.05));
  g.gfx().drawSprite(sprite, frameIndex, x, y, p);
  g.gfx().drawLine(x, y, cntX, cntY, lineWidth, col, col, lineAlpha);
}

}  // namespace level
