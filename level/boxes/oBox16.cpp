/*
 * Registers the small-cell box, changing only two sprites in the base's creation values.
 */
#include "level/boxes/oBox16.h"

FB_REGISTER(oBox16)

oBoxParent::Kind oBox16::kind() const {
  Kind k;
  k.sprDest = "sBreak16";
  k.sprBlick = "sFlash16";
  return k;
}
