#pragma once
// A plain box under a face of its own: one hit point, one point, the standard contact.
#include "level/boxes/oBoxParent.h"

/// Every value and behaviour is the base's; only the look differs.
class oBoxF : public oBoxParent {
  FB_OBJECT(oBoxF, oBoxParent)
};
