/*
 * Turns a target point or an angle into a per-frame velocity.
 */
#include "level/effects/Drift.h"

#include <cmath>
#include <numbers>

#include "level/Stage.h"

namespace level {

void Drift::toward(float x, float y, float tx, float ty, double speed) { velocityToward(x, y, tx, ty, speed, vx, vy); }

void Drift::atAngle(double degrees, double speed) {
  const double rad = degrees * std::numbers::pi / 180;
  vx = static_cast<float>(speed * std::cos(rad));
  // Screen y grows downward, so the sine is negated: 90 degrees at speed 1 gives (0, -1), straight
  // up.
  vy = static_cast<float>(-speed * std::sin(rad));
}

}  // namespace level
