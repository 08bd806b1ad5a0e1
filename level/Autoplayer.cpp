#include "level/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "level/Stage.h"
#include "level/boxes/oBoxParent.h"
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
// A launch aims at a box at least this far above the ball.
constexpr float kAboveBall = 30;
// The launch line it prefers: horizontal over vertical distance.
constexpr float kSlant = 0.75f;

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

// Aims at a box above the ball once the consulted box has stopped glowing, on a slant
// (a steep line only ever reaches one column of boxes); each launch of a stage takes the
// next of the best-placed candidates, so a replaced ball tries a new line.
bool Autoplayer::launch(engine::Game& g, const oBall& ball) {
  const oBoxParent* consulted = g.first<oBoxParent>();
  if (!consulted || consulted->al2 > 0) return false;
  order_.clear();
  for (const engine::Object* o : g.instancesOf(oBoxParent::staticType()))
    if (o->alive() && centreY(o->bounds()) < ball.y - kAboveBall) order_.push_back(o);
  float tx = ball.x + kSlant * 200, ty = ball.y - 200;
  if (!order_.empty()) {
    const auto slantOff = [&](const engine::Object* o) {
      const physics::Aabb b = o->bounds();
      return std::fabs(std::fabs(centreX(b) - ball.x) / (ball.y - centreY(b)) - kSlant);
    };
    std::stable_sort(order_.begin(), order_.end(),
                     [&](const engine::Object* a, const engine::Object* b) { return slantOff(a) < slantOff(b); });
    const std::size_t pick = static_cast<std::size_t>(launches_) % std::min<std::size_t>(order_.size(), 4);
    const physics::Aabb b = order_[pick]->bounds();
    tx = centreX(b);
    ty = centreY(b);
  }
  ++launches_;
  tap(g, tx, ty);
  return true;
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
