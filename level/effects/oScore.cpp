/*
 * Shows a box's points as jittering text that drifts away from where it appeared. The velocity is
 * fixed at creation from the ball's position then; the timer later sets del, which switches
 * onStep() from growing to flattening, and flattening ends in removal.
 */
#include "level/effects/oScore.h"

#include <algorithm>
#include <string>

#include "engine/gfx/Renderer.h"
#include "level/Stage.h"
#include "level/oBall.h"

FB_REGISTER(oScore)

namespace gfx = engine::gfx;

void oScore::describe(engine::FieldTable& t) {
  t.add("scr", &oScore::scr)
      .add("xs", &oScore::xs)
      .add("ys", &oScore::ys)
      .add("al", &oScore::al)
      .add("del", &oScore::del)
      .add("rx", &oScore::rx)
      .add("ry", &oScore::ry);
  level::describeDrift<oScore>(t);
}

// The direction to the ball mirrored top to bottom: toward the ball's side, away from it
// vertically. With no ball, or at the ball's very position, it drifts right.
void oScore::onCreate() {
  float bx = x, by = y;
  if (const oBall* ball = engine::game().first<oBall>()) {
    bx = ball->x;
    by = ball->y;
  }
  // With the pop-up at (100, 100) and the ball at (130, 140), the target is (130, 60) and the
  // velocity (0.6, -0.8).
  drift.toward(x, y, bx, y - (by - y), 1);
  setTimer(kGrowTimer, kGrowFrames);
}

void oScore::onTimer(int index) {
  if (index == kGrowTimer) del = 1;
}

void oScore::onStep() {
  engine::Random& rnd = engine::game().random();
  drift.apply(*this);
  if (!del) {
    // Full scale is reached after about 8 steps and held until the timer fires.
    xs = std::min(xs + 0.1, kScaleMax);
    ys = std::min(ys + 0.1, kScaleMax);
    // Barely visible: 50 steps take off only 0.005.
    al -= 0.0001;
  } else {
    // Only the height shrinks, so the text is squashed flat at full width.
    ys -= 0.1;
    if (level::fallenTo(ys, 0)) {
      engine::game().destroy(this);
      return;
    }
  }
  rx = rnd.real(-2, 2);
  ry = rnd.real(-2, 2);
}

void oScore::onDraw() {
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  const std::string text = std::to_string(scr);
  // The text is centred 32 px right of and 16 px below the position.
  const auto cx = x + 32, cy = y + 16;
  const auto corners = gfx::Corners::all(gfx::colours::white);
  const auto a = static_cast<float>(al);
  const auto sx = static_cast<float>(xs + rnd.real(-0.4, 0.4));
  const auto sy = static_cast<float>(ys + rnd.real(-0.4, 0.4));
  // Two copies are drawn: this one wobbles in scale and uses the step's offset, the next keeps its
  // scale and rolls a smaller offset.
  g.gfx().drawText(gfx::Font::f1, text, cx + static_cast<float>(rx), cy + static_cast<float>(ry), gfx::HAlign::Center,
                   gfx::VAlign::Middle, sx, sy, 0, corners, a);
  const auto jx = static_cast<float>(rnd.real(-1, 1));
  const auto jy = static_cast<float>(rnd.real(-1, 1));
  g.gfx().drawText(gfx::Font::f1, text, cx + jx, cy + jy, gfx::HAlign::Center, gfx::VAlign::Middle,
                   static_cast<float>(xs), static_cast<float>(ys), 0, corners, a);
}
