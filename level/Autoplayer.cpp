#include "level/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "level/Stage.h"
#include "level/boxes/oBoxParent.h"
#include "level/boxes/oBoxStrong.h"
#include "level/effects/oBonus.h"
#include "level/oBall.h"
#include "level/oCont.h"
#include "level/oSys.h"
#include "level/oWallL.h"
#include "level/results/oLoseScore.h"
#include "level/results/oWinScore.h"

namespace level {

namespace {
namespace physics = engine::physics;
engine::AutoplayerRegistrar registrar{Autoplayer{}};

// The press lands this far below the top of the field, inside its band.
constexpr float kPressDepth = 10;
// Presses keep this far inside a field's span, whose ends do not count.
constexpr float kSpanMargin = 3;
// A hold that has gone on this long is let go: the field would soon be exhausted.
constexpr int kLongestHold = 60;
// The launch lines it tries, in degrees from straight up, and the one it prefers.
constexpr float kWidestDegrees = 70;
constexpr float kSlantDegrees = 35;
// How long a launch line is followed.
constexpr int kFlightFrames = 240;
// The stage world's gravity in pixels per frame per frame, before the ball's own scale.
constexpr float kWorldPull = 0.25f;

physics::Aabb playArea(engine::Game& g) {
  physics::Aabb area{0, 0, static_cast<float>(g.room().width), static_cast<float>(g.room().height)};
  const float middle = area.right / 2;
  g.each<oWallL>([&](const oWallL& wall) {
    const physics::Aabb b = wall.bounds();
    if ((b.left + b.right) / 2 < middle)
      area.left = std::max(area.left, b.right);
    else
      area.right = std::min(area.right, b.left);
  });
  return area;
}

float centreX(const physics::Aabb& b) { return (b.left + b.right) / 2; }
float centreY(const physics::Aabb& b) { return (b.top + b.bottom) / 2; }
}  // namespace

void Autoplayer::operator()(engine::Game& g) {
  oSys* sys = controller();
  const bool inPlay = sys && !g.exists<oWinScore>() && !g.exists<oLoseScore>();
  if (!inPlay) {
    letGo(g);
    return;
  }
  if (sys->id() != stage_) {  // a new stage, or the same one replayed
    stage_ = sys->id();
    boxesSeen_ = -1;
    quietFrames_ = 0;
    givingUp_ = false;
    launches_ = 0;
  }
  const oBall* ball = g.first<oBall>();
  if (!ball) {
    letGo(g);
    return;
  }
  const int boxes = g.count<oBoxParent>();
  if (boxes != boxesSeen_) {
    boxesSeen_ = boxes;
    quietFrames_ = 0;
  } else {
    ++quietFrames_;
  }
  if (!ball->ballStart) {
    givingUp_ = false;
    quietFrames_ = 0;
    if (holding_) {
      letGo(g);
      return;
    }
    if (!launch(g, *ball)) tapBonus(g);
    return;
  }
  // A ball that has circled without breaking anything for long is given up while a
  // spare is left, so that the next launch aims afresh.
  if (quietFrames_ > kStallFrames && sys->balsF >= 1) givingUp_ = true;
  guard(g, *ball);
}

void Autoplayer::tap(engine::Game& g, float rx, float ry) {
  float sx, sy;
  g.roomToScreen(rx, ry, sx, sy);
  g.input().pointerTap(sx, sy);
}

void Autoplayer::press(engine::Game& g, float rx, float ry) {
  g.roomToScreen(rx, ry, holdX_, holdY_);
  g.input().pointerDown(holdX_, holdY_);
  holding_ = true;
  holdFrames_ = 0;
}

void Autoplayer::release(engine::Game& g) {
  g.input().pointerUp(holdX_, holdY_);
  holding_ = false;
  holdFrames_ = 0;
}

void Autoplayer::letGo(engine::Game& g) {
  if (!holding_) return;
  if (++holdFrames_ > engine::input::Input::kTapFrames) release(g);
}

// Launches once the consulted box has stopped glowing, along a line whose flight (gravity
// and the side walls included) first meets a box that can break. Lines on a slant are
// preferred, since a steep one only ever reaches one column; each launch of a stage
// leans the other way, so a replaced ball tries a new line.
bool Autoplayer::launch(engine::Game& g, const oBall& ball) {
  const oBoxParent* consulted = g.first<oBoxParent>();
  if (!consulted || consulted->al2 > 0) return false;
  const float lean = (launches_ % 2 == 0 ? 1.0f : -1.0f) * kSlantDegrees;
  float best = 0, bestScore = std::numeric_limits<float>::max();
  for (float a = -kWidestDegrees; a <= kWidestDegrees; a += 2) {
    if (!flightHitsBreakable(g, ball, a)) continue;
    const float score = std::fabs(a - lean);
    if (score < bestScore) {
      bestScore = score;
      best = a;
    }
  }
  if (bestScore == std::numeric_limits<float>::max()) best = lean;  // nothing in reach: any slant
  ++launches_;
  const float rad = best * std::numbers::pi_v<float> / 180;
  tap(g, ball.x + 200 * std::sin(rad), ball.y - 200 * std::cos(rad));
  return true;
}

// Flies the ball frame by frame at its own speed, bending under gravity and bouncing off
// the side walls, until it meets a box (its outline grown by the ball's radius), the top
// wall, or its time runs out.
bool Autoplayer::flightHitsBreakable(engine::Game& g, const oBall& ball, float degrees) const {
  const physics::Aabb area = playArea(g);
  const physics::Aabb own = ball.bounds();
  const float r = (own.right - own.left) / 2;
  const float rad = degrees * std::numbers::pi_v<float> / 180;
  const auto speed = static_cast<float>(ball.ballSpF);
  float px = ball.x, py = ball.y, vx = speed * std::sin(rad), vy = -speed * std::cos(rad);
  const float pull = gravity(g, ball);
  const auto& boxes = g.instancesOf(oBoxParent::staticType());
  for (int f = 0; f < kFlightFrames; ++f) {
    vy += pull;
    const float len = std::hypot(vx, vy);
    vx = vx / len * speed;
    vy = vy / len * speed;
    px += vx;
    py += vy;
    if (px - r < area.left || px + r > area.right) vx = -vx;
    if (py - r < area.top || py > ball.y) return false;
    for (const engine::Object* o : boxes) {
      if (!o->alive()) continue;
      const physics::Aabb b = o->bounds();
      if (px + r < b.left || px - r > b.right || py + r < b.top || py - r > b.bottom) continue;
      return !o->is<oBoxStrong>();
    }
  }
  return false;
}

float Autoplayer::gravity(engine::Game& g, const oBall& ball) const {
  const engine::gfx::SpriteInfo* info = ball.sprite == engine::gfx::kNoSprite ? nullptr : g.gfx().info(ball.sprite);
  return kWorldPull * (info ? info->physics.gravityScale : 1.0f);
}

bool Autoplayer::tapBonus(engine::Game& g) {
  const float h = static_cast<float>(g.room().height);
  for (const engine::Object* o : g.instancesOf(oBonus::staticType())) {
    if (!o->alive()) continue;
    const physics::Aabb b = o->bounds();
    if (b.top < 0 || b.bottom > h) continue;
    tap(g, centreX(b), centreY(b));
    return true;
  }
  return false;
}

void Autoplayer::guard(engine::Game& g, const oBall& ball) {
  float fieldTop = std::numeric_limits<float>::max();
  g.each<oCont>([&](const oCont& f) { fieldTop = std::min(fieldTop, f.bounds().top); });
  if (fieldTop == std::numeric_limits<float>::max()) return;
  const physics::Aabb b = ball.bounds();
  const float vy = ball.vy();
  if (holding_) {
    ++holdFrames_;
    const bool bounced = vy < 0 && b.bottom < fieldTop - 2;
    const bool gone = b.top > fieldTop + 40;
    if (bounced || gone || holdFrames_ > kLongestHold) release(g);
    return;
  }
  const float arrival = vy > 0 ? (fieldTop - b.bottom) / vy : std::numeric_limits<float>::max();
  if (givingUp_ || arrival > kLeadFrames || arrival < -0.5f) {
    if (arrival > 2 * kLeadFrames) tapBonus(g);
    return;
  }
  const float px = crossingX(g, ball, fieldTop);
  const oCont* field = fieldUnder(g, px);
  if (!field) return;
  const float x = std::clamp(px, field->x + kSpanMargin, field->x + oCont::kSpan - kSpanMargin);
  press(g, x, field->y + kPressDepth);
}

float Autoplayer::crossingX(engine::Game& g, const oBall& ball, float lineY) const {
  const physics::Aabb b = ball.bounds();
  const float r = (b.right - b.left) / 2;
  const float vy = ball.vy();
  const float frames = vy > 0 ? std::max(0.0f, (lineY - b.bottom) / vy) : 0;
  const physics::Aabb area = playArea(g);
  const float lo = area.left + r, hi = area.right - r;
  float px = centreX(b) + ball.vx() * frames;
  if (hi <= lo) return px;
  // Unfold the bounces off the side walls.
  const float span = hi - lo;
  float u = std::fmod(px - lo, 2 * span);
  if (u < 0) u += 2 * span;
  return lo + (u <= span ? u : 2 * span - u);
}

const oCont* Autoplayer::fieldUnder(engine::Game& g, float px) const {
  const oCont* best = nullptr;
  float bestGap = std::numeric_limits<float>::max();
  g.each<oCont>([&](const oCont& f) {
    const float gap = px <= f.x ? f.x - px : (px >= f.x + oCont::kSpan ? px - f.x - oCont::kSpan : 0);
    if (gap < bestGap) {
      bestGap = gap;
      best = &f;
    }
  });
  return best;
}

}  // namespace level
