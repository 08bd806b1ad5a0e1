/*
 * Gives a box two hit points and switches its face after the base contact response has run.
 */
#include "level/boxes/oBoxTwoHp.h"

FB_REGISTER(oBoxTwoHp)

oBoxParent::Kind oBoxTwoHp::kind() const {
  Kind k;
  k.hp = 2;
  k.prScr = 2;
  k.frame = 2;
  return k;
}

void oBoxTwoHp::contactResponse() {
  oBoxParent::contactResponse();
  frame = 1;
}
