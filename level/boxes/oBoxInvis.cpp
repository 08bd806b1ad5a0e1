#include "level/boxes/oBoxInvis.h"

FB_REGISTER(oBoxInvis)

void oBoxInvis::describe(engine::FieldTable& t) { t.add("alVis", &oBoxInvis::alVis); }

oBoxParent::Kind oBoxInvis::kind() const {
  Kind k;
  k.hp = 3;
  k.emerg = 0;
  return k;
}

void oBoxInvis::onStep() {
  if (stepDestruction(false, true)) return;
  stepJitterAndScale();
  stepEmergence(EmergeSound::Always);
  stepHazardHits();
  if (hp == 2) alVis = 0.5;
  if (hp == 1) alVis = 1;
}

// Its flash shows at full strength while its body is still unseen.
void oBoxInvis::onDraw() {
  drawBody(static_cast<float>(alVis));
  drawFlash();
  drawLaserDecoration();
}
