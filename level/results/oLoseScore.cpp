#include "level/results/oLoseScore.h"

#include "level/results/ResultScreen.h"

FB_REGISTER(oLoseScore)

// A failed stage earns no star and leaves a pending win as it is.
void oLoseScore::onCreate() { results::openScreen(*this, "lose"); }

void oLoseScore::onStep() {
  results::open(scWin);
  results::countUp(*this);
}

void oLoseScore::onDraw() {
  results::drawScreen(*this, *this, {"Failed", -40, engine::gfx::colours::red, 2, false});
}
