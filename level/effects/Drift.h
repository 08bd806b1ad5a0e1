#pragma once
// Motion of the short-lived effects. They fly without a physics body: neither gravity
// nor collisions act on them, so a spark or a score pop-up never knocks the ball or a
// box about, and hundreds of them cost no more than their own step.
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace level {

/// A velocity in pixels per frame, applied by the owning effect's step.
struct Drift {
  float vx = 0, vy = 0;
  /// Velocity of magnitude `speed` toward (tx, ty); direction 0 (right) when it is the start point.
  void toward(float x, float y, float tx, float ty, double speed);
  /// Velocity of magnitude `speed` at `degrees` (counter-clockwise, y down).
  void atAngle(double degrees, double speed);
  void apply(engine::Object& self) const { self.moveTo(self.x + vx, self.y + vy); }
};

/// The `vx` and `vy` fields of an effect that drifts, printed like a body's velocity.
template <class T>
void describeDrift(engine::FieldTable& t) {
  t.add(engine::Field{"vx", [](const engine::Object& o) -> engine::Json { return static_cast<const T&>(o).drift.vx; },
                      [](engine::Object& o, const engine::Json& j) {
                        return engine::fieldio::fromJson(j, static_cast<T&>(o).drift.vx);
                      }});
  t.add(engine::Field{"vy", [](const engine::Object& o) -> engine::Json { return static_cast<const T&>(o).drift.vy; },
                      [](engine::Object& o, const engine::Json& j) {
                        return engine::fieldio::fromJson(j, static_cast<T&>(o).drift.vy);
                      }});
}

}  // namespace level
