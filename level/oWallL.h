#pragma once
// The side wall: invisible at rest, lit to 0.3 by the ball (the base's own look).
#include "level/oWall.h"

/// The side wall; left at x = 0 and right at x = 1240 in the stage rooms.
class oWallL : public oWall {
  FB_OBJECT(oWallL, oWall)
};
