/*
 * Runs the ball from fade-in to loss. It waits for a tap above it, which sets a direction, and
 * each step then rescales the velocity to ballSpF, so collisions turn the ball but do not slow it
 * for long. Contacts feed the controller: box hits raise bonusTick, field hits clear it, and walls
 * and boxes add speed. Leaving the room costs a spare ball and creates a fresh one that waits for
 * its own tap.
 */
#include "level/oBall.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"
#include "engine/script/Inspector.h"
#include "level/Stage.h"
#include "level/boxes/oBoxParent.h"
#include "level/effects/oBah.h"
#include "level/effects/oDrt.h"
#include "level/effects/oIskr.h"
#include "level/oCont.h"
#include "level/oSys.h"
#include "level/oWall.h"
#include "level/results/oLoseScore.h"
#include "level/results/oWinScore.h"

FB_REGISTER(oBall)

namespace {
namespace gfx = engine::gfx;
constexpr const char* kGlitchSounds[] = {"sndGlitchO", "sndGlitchFon", "sndGlitch1"};
constexpr float kRespawnY = 650;
}  // namespace

void oBall::describe(engine::FieldTable& t) {
  t.add("ballStart", &oBall::ballStart)
      .add("ballSpF", &oBall::ballSpF)
      .add("al", &oBall::al)
      .add("blick", &oBall::blick)
      .add("col", &oBall::col)
      .add("colR", &oBall::colR)
      .add("dirt", &oBall::dirt);
}

void oBall::onCreate() {
  sprite = engine::game().spriteId("sBall");
  usePhysics(false);
  startMusic();
  setTimer(kFadeTimer, 1);
}

// The music guard asks whether either track is sounding: the pick starts at most one
// of them, so music is picked only while neither plays (a lost ball keeps the track
// of the first one).
void oBall::startMusic() {
  engine::Game& g = engine::game();
  if (g.soundPlaying("sndMusic") || g.soundPlaying("sndMusic2")) return;
  // Drawn before the music setting is read, so the setting does not shift later random numbers; a
  // pick of 0 starts no track.
  const int pick = g.random().irandom(0, 2);
  if (!level::musicOn()) return;
  if (pick == 1) g.playSound("sndMusic2", 0, false);
  if (pick == 2) g.playSound("sndMusic", 0, false);
}

bool oBall::fadedIn() const { return level::reached(al, 1); }

bool oBall::resultShown() const {
  return engine::game().exists<oWinScore>() || engine::game().exists<oLoseScore>();
}

void oBall::onTimer(int index) {
  if (index == kFadeTimer) {
    // At 0.005 per one-frame tick the fade from 0 to 1 takes about 200 frames.
    al += 0.005;
    if (!fadedIn()) setTimer(kFadeTimer, 1);
  } else if (index == kBoxContactTimer) {
    for (const char* sound : kGlitchSounds) engine::game().stopSound(sound);
  }
}

void oBall::onGlobalTap() {
  engine::Game& g = engine::game();
  if (ballStart) return;
  const oBoxParent* consulted = g.first<oBoxParent>();
  // The first box stands for them all: no launch while its al2 is above 0, nor without a box.
  if (!consulted || consulted->al2 > 0) return;
  const float tapX = g.mouseX(), tapY = g.mouseY();
  // y grows downward, so the tap must lie above the ball; this also rules out a tap exactly on it,
  // which would give no direction.
  if (!(tapY < y)) return;
  float vx = 0, vy = 0;
  level::velocityToward(x, y, tapX, tapY, kLaunchSpeed, vx, vy);
  ballStart = 1;
  setBodyActive(true);
  setVelocity(vx, vy);
}

void oBall::onStep() {
  engine::Game& g = engine::game();
  const oSys* sys = level::controller();
  if (ballStart) {
    const double vx0 = vx(), vy0 = vy();
    const double speed = std::hypot(vx0, vy0);
    // Velocity (6, 8) has speed 10, so with ballSpF 8 it becomes (4.8, 6.4). A ball at rest is
    // skipped, as it would divide by zero. The launch speed of 10 thus gives way to ballSpF at the
    // next step.
    if (speed > 0)
      setVelocity(static_cast<float>(vx0 / speed * ballSpF), static_cast<float>(vy0 / speed * ballSpF));
  }
  if (dirt) g.create<oDrt>(x, y, -1);
  if (fadedIn()) {
    const float gap = g.distanceToNearest(*this, oBoxParent::staticType());
    dirt = blick = (gap >= 0 && gap < kNearBox) ? 1 : 0;
  } else {
    blick = 1;
  }
  if (blick) {
    colR = g.random().irandom(0, 2);
    static constexpr gfx::Colour kColours[] = {gfx::colours::blue, gfx::colours::red, gfx::colours::yellow};
    col = kColours[colR];
  }
  if (sys) ballSpF = std::clamp(ballSpF, sys->ballSpMin, sys->ballSpMax);
}

void oBall::sparks() { level::spawn<oIskr>(engine::game().random().irandom(0, 10), x, y, -1); }

void oBall::onContact(engine::Object& other) {
  oSys* sys = level::controller();
  if (!sys) return;
  if (other.is<oCont>()) {
    sys->bonusTick = 0;
    sparks();
    level::playEffectAtGain("sndField", 0.3f, 0);
  } else if (other.is<oWall>()) {
    ballSpF += sys->ballVl;
    sparks();
    level::playEffectAtGain("sndTickWall", 0.5f, 1);
  } else if (other.is<oBoxParent>()) {
    sys->alBack = 0.2;
    sys->colBack = gfx::colours::yellow;
    blick = 1;
    // The controller copies this into the multiplier: from 0, three box contact frames without a
    // field contact make it 3.
    sys->bonusTick += 1;
    ballSpF += sys->ballVl;
    engine::game().create<oBah>(x, y, -2);
    sparks();
    setTimer(kBoxContactTimer, 10);
  }
}

// Fragments glow again too. A fragment kind built on the box base was reached above;
// one built apart from it is set through its own field.
void oBall::glowFragments() {
  static const engine::TypeInfo* fragment = engine::findType("oBoxDestr20");
  if (!fragment || fragment->isA(oBoxParent::staticType())) return;
  engine::Game& g = engine::game();
  const auto& list = g.instancesOf(*fragment);
  for (std::size_t i = 0, n = list.size(); i < n; ++i)
    if (list[i]->alive()) engine::script::writeField(*list[i], "emerg", 1);
}

void oBall::onLeaveRoom() {
  engine::Game& g = engine::game();
  oSys* sys = level::controller();
  // Once a result is on show, a leaving ball costs nothing and is not replaced.
  if (resultShown() || !sys) return;
  // With no spare left this gives -1, which the controller's checkLose takes as the end of the
  // stage.
  sys->balsF -= 1;
  sys->glitch = 1;
  sys->alBack = 0.8;
  sys->colBack = gfx::colours::red;
  g.each<oBoxParent>([](oBoxParent& box) { box.emerg = 1; });
  glowFragments();
  g.create<oBall>(x, kRespawnY, 0);
  g.destroy(this);
}

void oBall::onDraw() {
  if (resultShown()) return;
  engine::Game& g = engine::game();
  gfx::DrawParams plain;
  plain.alpha = static_cast<float>(al);
  g.gfx().drawSprite(sprite, 0, x, y, plain);
  if (!blick) return;
  // One random number both moves and scales the copy: at d = 1 it sits 1 px right and down at
  // double size.
  const auto d = static_cast<float>(g.random().real(-2, 2));
  gfx::DrawParams copy = plain;
  copy.xscale = copy.yscale = 1 + d;
  copy.tint = col;
  g.gfx().drawSprite(sprite, 0, x + d, y + d, copy);
}
