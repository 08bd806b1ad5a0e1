#include "level/boxes/oBoxStrong.h"

#include "level/Stage.h"
#include "level/boxes/BoxCount.h"
#include "level/oSys.h"

FB_REGISTER(oBoxStrong)

oBoxParent::Kind oBoxStrong::kind() const {
  Kind k;
  k.sprBlick = "sFlashStrong";
  return k;
}

// The level controller wins a stage when no box at all is left, and a strong box never
// breaks: once nothing but strong boxes remains in a stage, they leave it (no points, not
// counted) so that it can be won.
void oBoxStrong::onStep() {
  stepJitterAndScale();
  stepEmergence(EmergeSound::Always);
}

void oBoxStrong::onTimer(int index) {
  if (index == kFlashTimer) blick = 0;
}

// Sets the hit sound's pitch for the next box, but plays nothing itself.
void oBoxStrong::contactResponse() {
  blick = 1;
  if (level::soundOn()) {
    const oSys* sys = level::controller();
    engine::game().setSoundPitch("sndBoxLaserOut", 1 + (sys ? sys->bonusTick : 0) / 10.0f);
  }
  setTimer(kFlashTimer, kFlashFrames);
}

void oBoxStrong::onDraw() {
  drawBody(1);
  drawFlash();
  drawGlow();
}
