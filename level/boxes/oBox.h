#pragma once
// The plain box: one hit point, one point, the standard contact response.
#include "level/boxes/oBoxParent.h"

/// The plain box; every value and behaviour is the base's.
class oBox : public oBoxParent {
  FB_OBJECT(oBox, oBoxParent)
};
