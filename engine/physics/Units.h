#pragma once
// Conversions between the game's units (pixels, degrees counter-clockwise on a y-down
// screen, pixels per frame) and Box2D's (metres, radians, metres per second).
// Screen y maps straight to Box2D y, so a counter-clockwise game angle is a negative
// Box2D angle.
#include <box2d/b2_math.h>

namespace engine::physics {

/// Pixels per metre: a 40 px box is 0.8 m, well inside Box2D's preferred 0.1..10 m range.
inline constexpr float kPixelsPerMetre = 50.0f;
/// Game frames per second; one world step per frame.
inline constexpr float kFramesPerSecond = 60.0f;
inline constexpr float kTimeStep = 1.0f / kFramesPerSecond;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

inline constexpr float kPi = 3.14159265358979323846f;

/// Pixels to metres and back.
inline constexpr float toMetres(float px) { return px / kPixelsPerMetre; }
inline constexpr float toPixels(float m) { return m * kPixelsPerMetre; }
inline b2Vec2 toMetres(float x, float y) { return {toMetres(x), toMetres(y)}; }

/// Game degrees (counter-clockwise, y down) to Box2D radians and back.
inline constexpr float toRadians(float degrees) { return -degrees * kPi / 180.0f; }
inline constexpr float toDegrees(float radians) { return -radians * 180.0f / kPi; }

/// Pixels per frame to metres per second and back.
inline constexpr float toMetresPerSecond(float pxPerFrame) {
  return pxPerFrame * kFramesPerSecond / kPixelsPerMetre;
}
inline constexpr float toPixelsPerFrame(float mPerSecond) {
  return mPerSecond * kPixelsPerMetre / kFramesPerSecond;
}

/// Pixels per frame squared to metres per second squared.
inline constexpr float toMetresPerSecond2(float pxPerFrame2) {
  return pxPerFrame2 * kFramesPerSecond * kFramesPerSecond / kPixelsPerMetre;
}

}  // namespace engine::physics
