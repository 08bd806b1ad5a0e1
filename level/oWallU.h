#pragma once
// The top wall: drawn at 0.3 at rest, lit to 0.5 by the ball.
#include "level/oWall.h"

/// The top wall: drawn at 0.3 at rest, lit to 0.5 by the ball.
class oWallU : public oWall {
  FB_OBJECT(oWallU, oWall)

 protected:
  Look look() const override { return {0.3, 0.5, true}; }
};
