#pragma once
// Small synthesis kit for the sound effects and music: oscillators, envelopes, filters, echo.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Random.h"
#include "Wav.h"

namespace assetgen::synth {

inline constexpr float kTau = 6.2831853f;
inline constexpr int kRate = 44100;

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline float noteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

/// PolyBLEP correction that takes the worst aliasing out of a saw or square step.
inline float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

enum class Wave { Sine, Saw, Square, Triangle, Noise };

/// A phase-accumulating oscillator; the frequency may change every sample.
class Osc {
 public:
  explicit Osc(Wave wave, float pulseWidth = 0.5f, std::uint64_t seed = 1) : wave_(wave), pw_(pulseWidth), rng_(seed) {}
  float next(float hz) {
    const float dt = hz / kRate;
    float v = 0;
    switch (wave_) {
      case Wave::Sine: v = std::sin(kTau * phase_); break;
      case Wave::Saw: v = 2.0f * phase_ - 1.0f - polyBlep(phase_, dt); break;
      case Wave::Square: {
        v = phase_ < pw_ ? 1.0f : -1.0f;
        v += polyBlep(phase_, dt);
        v -= polyBlep(std::fmod(phase_ + 1.0f - pw_, 1.0f), dt);
        break;
      }
      case Wave::Triangle: v = 1.0f - 4.0f * std::abs(phase_ - 0.5f); break;
      case Wave::Noise: v = rng_.real(-1.0f, 1.0f); break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return v;
  }
  void setPhase(float p) { phase_ = p; }

 private:
  Wave wave_;
  float pw_;
  float phase_ = 0;
  Rng rng_;
};

/// Chamberlin state-variable filter: low-pass, band-pass and high-pass at once.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out next(float in, float cutoffHz, float resonance) {
    const float f = 2.0f * std::sin(3.14159265f * std::min(cutoffHz, kRate * 0.24f) / kRate);
    const float q = 1.0f - std::clamp(resonance, 0.0f, 0.97f);
    low_ += f * band_;
    const float high = in - low_ - q * band_;
    band_ += f * high;
    return {low_, band_, high};
  }

 private:
  float low_ = 0, band_ = 0;
};

/// One-pole low-pass, for smoothing and darkening.
class OnePole {
 public:
  float next(float in, float cutoffHz) {
    const float a = 1.0f - std::exp(-kTau * cutoffHz / kRate);
    z_ += a * (in - z_);
    return z_;
  }

 private:
  float z_ = 0;
};

/// Attack-decay envelope: linear rise over `attack` s, then exponential fall with time constant `decay` s.
inline float adEnv(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

/// Attack-hold-release gate: 0..1 over attack, 1 until `length`, then linear release.
inline float gateEnv(float t, float attack, float length, float release) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  if (t < length) return 1;
  return std::max(0.0f, 1.0f - (t - length) / release);
}

/// Mono buffer of `seconds` at the game's rate.
inline Audio monoBuffer(float seconds) {
  Audio a;
  a.channels = 1;
  a.sampleRate = kRate;
  a.samples.assign(static_cast<std::size_t>(seconds * kRate), 0.0f);
  return a;
}

/// Feedback echo over a mono or stereo buffer (stereo echoes ping-pong).
void echo(Audio& a, float delaySeconds, float feedback, float wet);

/// Scales the buffer so its loudest sample sits at `peak`.
void normalise(Audio& a, float peak);

/// Short fades at both ends, so no sound starts or stops with a click.
void declick(Audio& a, float fadeSeconds = 0.004f);

/// Soft saturation.
inline float softClip(float x) { return std::tanh(x); }

}  // namespace assetgen::synth
