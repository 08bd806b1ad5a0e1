#pragma once
// Shortcuts from stage objects to what they share: the level controller, the progress
// record, the sound preferences, and small helpers for spawning and stepped values.
#include <array>
#include <string_view>

#include "engine/core/Game.h"

class oSys;
class oContSel;

namespace level {

/// Tolerance for values stepped by fractions (an alpha rising by 0.005 reaches 1).
inline constexpr double kEps = 1e-6;
/// True once a stepped value has reached `target` (rounding tolerated).
inline bool reached(double value, double target) { return value >= target - kEps; }
/// True once a stepped value has fallen to `target` (rounding tolerated).
inline bool fallenTo(double value, double target) { return value <= target + kEps; }

/// The stage's level controller; null outside a stage room.
oSys* controller();
/// The progress record; null until the level map has created it.
oContSel* progress();
/// The record's array index of the level being played (0 when none or out of range).
int levelSlot();

/// True while sound effects are on (preference `snd` 0; no boot object counts as on).
bool soundOn();
/// True while music is on (preference `msc` 0; no boot object counts as on).
bool musicOn();
/// Plays a sound effect (not looped) when sound effects are on.
void playEffect(std::string_view name, int priority);
/// Sets a sound's gain, then plays it (not looped) when sound effects are on.
void playEffectAtGain(std::string_view name, float gain, int priority);

/// The sprite an object type draws by default: oName draws sName.
engine::gfx::SpriteId ownSprite(const engine::Object& self);

/// Creates `n` instances of T at a point and depth.
template <class T>
void spawn(int n, float x, float y, int depth) {
  for (int i = 0; i < n; ++i) engine::game().create<T>(x, y, depth);
}

/// A unit direction of the 36-copy glows: (cos c, sin c) for c = 0, 10, ..., 350 degrees.
struct Direction {
  double cos, sin;
};
/// The 36 glow directions, computed once.
const std::array<Direction, 36>& ring();

/// Velocity of magnitude `speed` from (x1, y1) toward (x2, y2); direction 0 (right)
/// when the points coincide.
void velocityToward(float x1, float y1, float x2, float y2, double speed, float& vx, float& vy);

}  // namespace level
