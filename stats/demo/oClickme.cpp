/*
 * Lives for 60 frames unless tapped first; either way it destroys itself.
 */
#include "stats/demo/oClickme.h"

#include "engine/core/Game.h"

FB_REGISTER(oClickme)

namespace {
constexpr int kLifetimeTimer = 0;
constexpr int kLifetimeFrames = 60;
}  // namespace

void oClickme::onCreate() {
  sprite = engine::game().spriteId("sprClickme");
  setTimer(kLifetimeTimer, kLifetimeFrames);
}

void oClickme::onTimer(int index) {
  if (index == kLifetimeTimer) engine::game().destroy(this);
}

void oClickme::onTap() {
  engine::Game& g = engine::game();
  // Once the game is over, a tap scores nothing and the target waits for its timer.
  if (g.global("GameOver") == 1) return;
  engine::Json& score = g.global("CurrentScore");
  // An unset score counts as 0.
  score = (score.is_number() ? score.get<double>() : 0.0) + 10;
  g.playSound("sndClicked", 1, false);
  g.destroy(this);
}
