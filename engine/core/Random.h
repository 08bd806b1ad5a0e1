#pragma once
// The one random generator of the game. Re-seeding draws a fresh seed from the clock,
// except in a deterministic run (--seed), where it draws from a seeded sequence.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  /// Deterministic from here on: re-seeds draw from a sequence started at `seed`.
  void seedDeterministic(std::uint64_t seed);
  /// "Randomize": a fresh seed (from the clock, or the deterministic sequence).
  void reseed();
  /// Integer in a..b, both ends included.
  int irandom(int a, int b);
  /// Real in [a, b).
  double real(double a, double b);
  /// Real in [0, n).
  double random(double n) { return real(0, n); }
  bool deterministic() const { return deterministic_; }

 private:
  std::mt19937_64 gen_{0x5eed};
  std::mt19937_64 seeds_{0};
  bool deterministic_ = false;
};

}  // namespace engine
