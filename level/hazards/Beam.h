#pragma once
// The drawn beam shared by both laser types: 36 lines of width 1, one per glow direction,
// each starting 3 px from the laser in that direction and running 1280 px sideways at
// that height, shaded red at its start to blue at its end, additive.
namespace level {

inline constexpr float kBeamReach = 1280;
inline constexpr float kBeamStart = 3;
/// Half the thickness of a beam's hit area.
inline constexpr float kBeamHalfWidth = 3;

/// `direction` +1 draws to the right, -1 to the left.
void drawBeam(float x, float y, float direction);

}  // namespace level
