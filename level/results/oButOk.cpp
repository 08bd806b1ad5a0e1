#include "level/results/oButOk.h"

#include "engine/core/Game.h"
#include "frontend/AdService.h"
#include "frontend/oLoginServ.h"

FB_REGISTER(oButOk)

void oButOk::onCreate() { sprite = engine::game().spriteId("sButOk"); }

void oButOk::onTap() {
  // A ready interstitial is shown once; without one the stage restarts at once.
  if (oLoginServ* id = frontend::identity(); id && id->interstitial_loaded == 1) {
    id->interstitial_loaded = 0;
    frontend::ads::showInterstitial();
  }
  engine::game().restartRoom();
}

void oButOk::onDraw() {
  if (s == "win" || s == "lose") drawButton(s == "win" ? 1 : 2);
}
