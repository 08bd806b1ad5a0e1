#include "level/results/oWinScore.h"

#include "frontend/oContSel.h"
#include "level/Stage.h"
#include "level/results/ResultScreen.h"

FB_REGISTER(oWinScore)

void oWinScore::onCreate() {
  results::openScreen(*this, "win");
  // The win stays pending until the level map has taken it into account.
  if (oContSel* record = level::progress()) record->situat = "win";
}

void oWinScore::onStep() {
  results::open(scWin);
  results::countUp(*this);
  const int awarded = results::stepStars(*this);
  if (oContSel* record = level::progress()) record->kolStar += awarded;
}

void oWinScore::onDraw() {
  results::drawScreen(*this, *this, {"Completed", -80, engine::gfx::colours::green, 1, true});
}
