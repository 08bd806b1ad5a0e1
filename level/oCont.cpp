/*
 * Turns a held pointer into a solid, energy-limited field. Creation takes the next index from the
 * controller, which fixes the capacity. After the launch each step runs press, drain and sputter
 * in that order; recharge and clamping follow, launched or not. Release acts on all fields at
 * once, as they share one humming sound. Drawing flickers the sprite and shows the energy as a
 * gauge frame.
 */
#include "level/oCont.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "level/Stage.h"
#include "level/effects/oIskr.h"
#include "level/effects/oSmk.h"
#include "level/oBall.h"
#include "level/oSys.h"

FB_REGISTER(oCont)

namespace {
namespace gfx = engine::gfx;
constexpr const char* kHum = "sndEnergy";
}  // namespace

void oCont::describe(engine::FieldTable& t) {
  t.add("num", &oCont::num).add("energy", &oCont::energy).add("rld", &oCont::rld).add("alEnr", &oCont::alEnr);
}

double oCont::capacity() const {
  const oSys* sys = level::controller();
  if (!sys || num < 0 || num >= static_cast<int>(sys->energyFld.size())) return 3;
  return sys->energyFld[static_cast<std::size_t>(num)];
}

void oCont::onCreate() {
  engine::Game& g = engine::game();
  sprite = g.spriteId("sCont");
  imageSpeed = 0;
  frame = 0;
  usePhysics(false);
  // The index is taken before capacity() is called, since that reads energyFld[num]; the
  // controller must therefore exist first.
  if (oSys* sys = level::controller()) num = sys->numFld++;
  energy = capacity();
  rld = 1;
  alEnr = 1;
  if (num == 3) g.create<oBall>(x - 128, y - 6, 0);
}

void oCont::onStep() {
  engine::Game& g = engine::game();
  const oBall* ball = g.first<oBall>();
  if (ball && ball->ballStart) {
    if (energy > 0) {
      press();
      if (g.input().released()) releaseAll();
      // Falling below capacity turns the recharge back on in the same step, so a held field loses
      // 0.04 net per frame: 3 reaches 0.2 in about 70 frames.
      if (bodyActive()) energy -= kDrain;
    }
    if (energy < capacity()) rld = 1;
    // Tested after press, which turns the body on even at low energy; sputter must have the last
    // word or an exhausted field would stay solid.
    if (level::fallenTo(energy, kExhausted)) sputter();
  }
  if (rld) energy += kRecharge;
  energy = std::clamp(energy, 0.0, capacity());
  // The clamp precedes the change, so below 3 the gauge settles at 0.3: cut to 0.2, then raised by
  // 0.1.
  alEnr = std::clamp(alEnr, 0.0, 0.2);
  if (level::reached(energy, 3))
    alEnr -= 0.01;
  else
    alEnr += 0.1;
}

// The pointer's y is not consulted: a press anywhere above the band counts.
void oCont::press() {
  engine::Game& g = engine::game();
  const float px = g.mouseX();
  if (!g.input().held() || !(px > x && px < x + kSpan)) return;
  sprite = g.spriteId("sBit");
  frame = 4;
  rld = 0;
  setBodyActive(true);
  if (!level::fallenTo(energy, kExhausted)) {
    g.setSoundGain(kHum, 0.5f);
    // Held frames come here again and again; the check keeps the hum from being started on top of
    // itself.
    if (!g.soundPlaying(kHum)) g.playSound(kHum, 0, true);
  }
}

void oCont::releaseAll() {
  engine::game().each<oCont>([](oCont& field) {
    field.frame = 0;
    field.setBodyActive(false);
  });
  engine::game().stopSound(kHum);
}

void oCont::sputter() {
  engine::Game& g = engine::game();
  g.stopSound(kHum);
  setBodyActive(false);
  sprite = g.spriteId("sBitEnd");
  frame = static_cast<float>(g.random().irandom(0, 9));
  // The frame is rolled anew each step, so about one exhausted step in ten gives smoke and sparks
  // at both ends.
  if (frame != 1) return;
  g.create<oSmk>(x - 7, y - 5, -1);
  g.create<oSmk>(x + 249, y - 5, -1);
  g.create<oIskr>(x + 252, y - 4, -1);
  g.create<oIskr>(x - 9, y - 4, -1);
}

void oCont::onDraw() {
  engine::Game& g = engine::game();
  gfx::Renderer& r = g.gfx();
  engine::Random& rnd = g.random();
  const int look = static_cast<int>(std::floor(frame));
  const bool glowing = level::reached(energy, kExhausted);
  r.drawSprite(g.spriteId("sprite4"), 0, x, y);
  if (glowing) {
    r.setBlend(gfx::Blend::Additive);
    gfx::DrawParams p;
    p.xscale = xscale;
    p.yscale = yscale;
    p.angle = angle;
    p.tint = blend;
    for (const level::Direction& d : level::ring()) {
      const auto off = static_cast<float>(4 * d.cos);
      p.alpha = static_cast<float>(0.25 - rnd.real(0, 0.2));
      r.drawSprite(sprite, look, x + off, y + off, p);
    }
    // Normal blending is restored for the draws that follow.
    r.setBlend(gfx::Blend::Normal);
  }
  gfx::DrawParams flicker;
  flicker.alpha = static_cast<float>(0.5 + rnd.real(0, 0.5));
  r.drawSprite(sprite, look, x, y, flicker);
  if (glowing) {
    const auto w = static_cast<float>(rnd.real(-0.1, 0.1));
    gfx::DrawParams wobble;
    wobble.yscale = 1 + w;
    wobble.tint = gfx::colours::yellow;
    r.drawSprite(sprite, look, x, y + w, wobble);
    wobble.tint = gfx::colours::blue;
    r.drawSprite(sprite, look, x, y + w, wobble);
  }
  drawGauge();
}

int oCont::gaugeFrame() const {
  const double cap = capacity();
  if (cap <= 0) return 0;
  // Energy 1.5 of 3 gives frame 5; kEps keeps a quotient that rounding left just under a whole
  // number from dropping a frame.
  return static_cast<int>(std::floor(energy / cap * 10 + level::kEps));
}

void oCont::drawGauge() {
  engine::Game& g = engine::game();
  const int gauge = gaugeFrame();
  const auto v = static_cast<float>(g.random().real(-1, 1));
  const gfx::SpriteId s = g.spriteId("sEnergy");
  gfx::DrawParams p;
  p.alpha = static_cast<float>(alEnr);
  g.gfx().drawSprite(s, gauge, x + 10, y + 32, p);
  p.yscale = 1 + v;
  p.tint = gfx::colours::yellow;
  g.gfx().drawSprite(s, gauge, x + 10, y + 32 + v, p);
  p.yscale = 2 + v;
  p.tint = gfx::colours::blue;
  g.gfx().drawSprite(s, gauge, x + 10, y + 64 + v, p);
}

// Developer key: restarts the whole game from its first room.
void oCont::onKeyReleased(std::string_view key) {
  if (key == "R") engine::game().restartGame();
}
