#pragma once
// Deterministic random numbers and lattice noise, so every build paints the same pixels.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace assetgen {

/// SplitMix64: small, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  /// Seed derived from a text (a sprite or sound name) and a salt.
  static Rng fromName(std::string_view name, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ull ^ salt;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return Rng(h);
  }
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform real in [a, b).
  float real(float a = 0.0f, float b = 1.0f) { return a + (b - a) * static_cast<float>((next() >> 40) * (1.0 / 16777216.0)); }
  /// Uniform integer in a..b, both included.
  int integer(int a, int b) { return a + static_cast<int>(next() % static_cast<std::uint64_t>(b - a + 1)); }

 private:
  std::uint64_t state_;
};

/// Hash of a lattice point to [0, 1).
inline float hash2(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

/// Smooth value noise in [0, 1); `period` > 0 makes it tile every `period` lattice cells.
inline float valueNoise(float x, float y, std::uint32_t seed, int period = 0) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
  const float a = hash2(wrap(x0), wrap(y0), seed), b = hash2(wrap(x0 + 1), wrap(y0), seed);
  const float c = hash2(wrap(x0), wrap(y0 + 1), seed), d = hash2(wrap(x0 + 1), wrap(y0 + 1), seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

/// Fractal noise of `octaves` value-noise layers, in [0, 1).
inline float fbm(float x, float y, std::uint32_t seed, int octaves, int period = 0) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u, period);
    norm += amp;
    x *= 2;
    y *= 2;
    period *= 2;
    amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace assetgen
