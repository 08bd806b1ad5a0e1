#pragma once
// Straight-alpha RGBA colours in 0..1 and the palette the game's art is painted from.
#include <algorithm>
#include <cstdint>

namespace assetgen {

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Col {
  float r = 0, g = 0, b = 0, a = 1;

  /// The same colour at alpha `alpha`.
  constexpr Col withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Channels scaled by `k` (brightness), alpha kept.
  constexpr Col scaled(float k) const { return {r * k, g * k, b * k, a}; }
};

/// Colour from 0xRRGGBB.
constexpr Col hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

/// Linear mix of two colours, t = 0 gives `a`.
constexpr Col mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// Smooth Hermite step between e0 and e1.
inline float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

namespace palette {
inline constexpr Col kWhite = hex(0xFFFFFF);
inline constexpr Col kBlack = hex(0x000000);
inline constexpr Col kNight = hex(0x07040F);
inline constexpr Col kCyan = hex(0x00E5FF);
inline constexpr Col kMagenta = hex(0xFF2BD6);
inline constexpr Col kYellow = hex(0xFFE600);
inline constexpr Col kLime = hex(0x39FF14);
inline constexpr Col kViolet = hex(0xA040FF);
inline constexpr Col kOrange = hex(0xFF7A00);
inline constexpr Col kRed = hex(0xFF2340);
inline constexpr Col kBlue = hex(0x3D5BFF);
inline constexpr Col kSteel = hex(0x9FB4D0);
inline constexpr Col kGreen = hex(0x00C060);
}  // namespace palette

}  // namespace assetgen
