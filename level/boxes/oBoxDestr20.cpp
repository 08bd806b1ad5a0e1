#include "level/boxes/oBoxDestr20.h"

#include "engine/core/Game.h"
#include "level/Stage.h"
#include "level/effects/oIskr.h"
#include "level/hazards/oDestr.h"
#include "level/oSys.h"

FB_REGISTER(oBoxDestr20)

oBoxParent::Kind oBoxDestr20::kind() const {
  Kind k;
  k.sprDest = "sBreakPinned";
  k.sprBlick = "sFlashFragment";
  k.prScr = 0;
  return k;
}

// Its drawing is the base's; its step differs: a fixed point without score sparks or
// count, a silent emergence, and the shock hit.
void oBoxDestr20::onStep() {
  if (stepDestruction(false, false)) return;
  stepJitterAndScale();
  stepEmergence(EmergeSound::None);
  stepHazardHits();
  stepShockHit();
}

void oBoxDestr20::stepShockHit() {
  engine::Game& g = engine::game();
  if (!g.overlapping<oDestr>(*this)) return;
  blick = 1;
  if (oSys* sys = level::controller()) {
    sys->alBack = 0.1;
    sys->colBack = engine::gfx::colours::yellow;
  }
  level::spawn<oIskr>(g.random().irandom(0, kMaxShockSparks), x, y, -1);
  startTimerIfIdle(kHitTimer, kFragmentHitFrames);
}

// Plays the hit at whatever pitch the sound already has.
void oBoxDestr20::contactResponse() {
  blick = 1;
  level::playEffect("sndBoxLaserOut", 0);
  setTimer(kHitTimer, kFragmentHitFrames);
}

void oBoxDestr20::onLeaveRoom() { engine::game().destroy(this); }
