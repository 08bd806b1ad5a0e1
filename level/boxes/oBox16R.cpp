/*
 * Adds a random burst of explosions ahead of the base's contact response.
 */
#include "level/boxes/oBox16R.h"

#include "level/Stage.h"
#include "level/hazards/oExp.h"

FB_REGISTER(oBox16R)

oBoxParent::Kind oBox16R::kind() const {
  Kind k;
  k.sprDest = "sBreak16";
  k.sprBlick = "sFlash16";
  return k;
}

void oBox16R::contactResponse() {
  // A draw of 0 releases none, and the standard hit still follows.
  level::spawn<oExp>(engine::game().random().irandom(0, kMaxExplosions), x + 20, y + 20, -2);
  oBoxParent::contactResponse();
}
