#pragma once
// Shared by the audio tests: generated tones, a log that keeps its lines, and measurements
// of the loopback mix.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace audio_test {

/// Lines logged by the module since the last clear().
inline std::vector<std::string>& logLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void keepLine(std::string_view line) { logLines().emplace_back(line); }

/// A mono sine of `seconds` length at half of full scale.
inline std::vector<short> sine(double hz, double seconds, int rate) {
  std::vector<short> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<short>(16383 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return samples;
}

/// Runs `frames` updates and returns their mixes joined.
inline std::vector<float> mixFrames(engine::audio::Audio& audio, int frames) {
  std::vector<float> all;
  for (int i = 0; i < frames; ++i) {
    audio.update();
    all.insert(all.end(), audio.lastMix().begin(), audio.lastMix().end());
  }
  return all;
}

/// Frequency from the rising zero crossings, interpolated between samples.
inline double frequency(const std::vector<float>& mix, int rate) {
  double first = -1, last = -1;
  int rises = 0;
  for (std::size_t i = 1; i < mix.size(); ++i) {
    if (!(mix[i - 1] < 0 && mix[i] >= 0)) continue;
    const double at = static_cast<double>(i - 1) + mix[i - 1] / (mix[i - 1] - mix[i]);
    if (first < 0) first = at;
    last = at;
    ++rises;
  }
  return rises < 2 ? 0 : (rises - 1) * rate / (last - first);
}

inline double rms(const std::vector<float>& mix) {
  double sum = 0;
  for (float s : mix) sum += double(s) * s;
  return mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
}

}  // namespace audio_test
