/*
 * Gives an instance its drawing, timers, physics body and outline. The instance keeps its own
 * position and angle, and once usePhysics or usePhysicsShape has created a body, the setters write
 * to both sides while the velocity and angle getters read the body. Without a body, velocities
 * read as zero and the outline comes from the sprite. Apart from the timers, the work goes through
 * the current game's renderer or physics world, so a Game must exist.
 */
#include "engine/core/Object.h"

#include <cmath>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

namespace engine {

void Object::onDraw() { drawSelf(); }

void Object::drawSelf() const {
  if (sprite == gfx::kNoSprite) return;
  gfx::DrawParams p;
  p.xscale = xscale;
  p.yscale = yscale;
  p.angle = angle;
  p.tint = blend;
  p.alpha = alpha;
  // The fractional frame is rounded down, so 2.7 draws image 2.
  game().gfx().drawSprite(sprite, static_cast<int>(std::floor(frame)), x, y, p);
}

void Object::setTimer(int i, int n) {
  // A negative index wraps to a huge unsigned value, so the single upper-bound check rejects it
  // too.
  auto k = static_cast<std::size_t>(i);
  if (k >= timers_.size()) return;
  // A count of zero or less stops the timer, because -1 is the idle mark that startTimerIfIdle
  // looks for.
  timers_[k] = n > 0 ? n : -1;
  // A timer (re)started during a frame is not counted by that frame's timer phase.
  timerSetFrame_[k] = hasGame() ? game().frame() : 0;
}

void Object::startTimerIfIdle(int i, int n) {
  auto k = static_cast<std::size_t>(i);
  if (k < timers_.size() && timers_[k] < 0) setTimer(i, n);
}

void Object::usePhysics(bool active) {
  // An instance keeps its first body: later calls change nothing, not even the active flag.
  if (body_ != physics::kNoBody || sprite == gfx::kNoSprite) return;
  const gfx::SpriteInfo* info = game().gfx().info(sprite);
  if (!info) return;
  usePhysicsShape(info->shape, info->physics, active);
}

void Object::usePhysicsShape(const gfx::CollisionShape& shape, const gfx::PhysicsSettings& settings, bool active) {
  if (body_ != physics::kNoBody) return;
  physics::BodyDef def;
  def.owner = id_;
  def.x = x;
  def.y = y;
  def.angle = angle;
  def.xscale = xscale;
  def.yscale = yscale;
  def.shape = shape;
  def.settings = settings;
  def.active = active;
  body_ = game().physics().createBody(def);
}

void Object::setBodyActive(bool active) {
  if (body_ != physics::kNoBody) game().physics().setActive(body_, active);
}

bool Object::bodyActive() const { return body_ != physics::kNoBody && game().physics().active(body_); }

void Object::moveTo(float nx, float ny) {
  x = nx;
  y = ny;
  if (body_ != physics::kNoBody) game().physics().setPosition(body_, {nx, ny});
}

float Object::vx() const { return body_ != physics::kNoBody ? game().physics().velocity(body_).x : 0.0f; }
float Object::vy() const { return body_ != physics::kNoBody ? game().physics().velocity(body_).y : 0.0f; }

void Object::setVelocity(float nvx, float nvy) {
  if (body_ != physics::kNoBody) game().physics().setVelocity(body_, {nvx, nvy});
}

float Object::bodyAngle() const { return body_ != physics::kNoBody ? game().physics().angle(body_) : angle; }

void Object::setBodyAngle(float degrees) {
  angle = degrees;
  if (body_ != physics::kNoBody) game().physics().setAngle(body_, degrees);
}

physics::Aabb Object::bounds() const {
  if (body_ != physics::kNoBody) return game().physics().bounds(body_);
  physics::Aabb box{x, y, x, y};
  if (sprite == gfx::kNoSprite) return box;
  const gfx::SpriteInfo* info = game().gfx().info(sprite);
  if (!info) return box;
  float l, t, r, b;
  const gfx::CollisionShape& s = info->shape;
  switch (s.kind) {
    case gfx::ShapeKind::Circle:
      l = s.cx - s.radius, t = s.cy - s.radius, r = s.cx + s.radius, b = s.cy + s.radius;
      break;
    case gfx::ShapeKind::Box:
      l = s.left, t = s.top, r = s.right, b = s.bottom;
      break;
    default:  // no shape or a polygon: the image rectangle
      // Offsets are relative to the origin: width 32 with originX 10 spans -10 to 22.
      l = -info->originX, t = -info->originY, r = info->width - info->originX, b = info->height - info->originY;
      break;
  }
  float x1 = x + l * xscale, x2 = x + r * xscale, y1 = y + t * yscale, y2 = y + b * yscale;
  // A negative scale swaps the edges: x 100, l -4, r 10 and xscale -1 give 104 and 90, reordered
  // here to 90 and 104.
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool Object::containsPoint(float px, float py) const {
  // An inactive body is not asked for its exact shape; the test falls back to the bounding box,
  // edges included.
  if (body_ != physics::kNoBody && game().physics().active(body_)) return game().physics().containsPoint(body_, {px, py});
  physics::Aabb b = bounds();
  return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

}  // namespace engine
