/*
 * Feeds the integer and real draws from one 64-bit Mersenne Twister and decides where its next
 * seed comes from.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

void Random::seedDeterministic(std::uint64_t seed) {
  deterministic_ = true;
  // Seeding both generators makes equal seeds followed by equal calls repeat the same run,
  // re-seeds included.
  seeds_.seed(seed);
  gen_.seed(seed);
}

void Random::reseed() {
  if (deterministic_) {
    gen_.seed(seeds_());
  } else {
    gen_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              std::random_device{}());
  }
}

int Random::irandom(int a, int b) {
  if (b < a) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(gen_);
}

double Random::real(double a, double b) {
  // The negated test also catches a NaN bound.
  if (!(b > a)) return a;
  double v = std::uniform_real_distribution<double>(a, b)(gen_);
  return v < b ? v : a;  // guard the rare rounding up to b
}

}  // namespace engine
