/*
 * Processes whole buffers of interleaved samples in place: a feedback echo, peak scaling and fades
 * at both ends.
 */
#include "Synth.h"

#include <algorithm>

namespace assetgen::synth {

void echo(Audio& a, float delaySeconds, float feedback, float wet) {
  const auto ch = static_cast<std::size_t>(a.channels);
  // Truncating to whole frames before multiplying by the channel count keeps the delay
  // frame-aligned, so the ^ 1 below swaps left and right within one frame.
  const auto delay = static_cast<std::size_t>(delaySeconds * a.sampleRate) * ch;
  if (delay == 0 || delay >= a.samples.size()) return;
  std::vector<float> tap(a.samples.size(), 0.0f);
  for (std::size_t i = delay; i < a.samples.size(); ++i) {
    // Stereo: each echo lands on the other channel.
    const std::size_t from = ch == 2 ? ((i - delay) ^ 1u) : i - delay;
    // tap holds only the echoes and feeds on itself: with feedback 0.5 a lone sample of 1 returns
    // as 0.5, 0.25, 0.125.
    tap[i] = (a.samples[from] + tap[from]) * feedback;
  }
  for (std::size_t i = 0; i < a.samples.size(); ++i) a.samples[i] += tap[i] * wet;
}

void normalise(Audio& a, float peak) {
  float top = 0;
  for (float s : a.samples) top = std::max(top, std::abs(s));
  // Silence has no peak to scale by and would divide by zero.
  if (top <= 0) return;
  const float k = peak / top;
  for (float& s : a.samples) s *= k;
}

void declick(Audio& a, float fadeSeconds) {
  const auto ch = static_cast<std::size_t>(a.channels);
  const std::size_t n = a.frames();
  // Capped at half the length so the two fades never overlap in a very short sound.
  const std::size_t fade = std::min(n / 2, static_cast<std::size_t>(fadeSeconds * a.sampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(fade);
    for (std::size_t c = 0; c < ch; ++c) {
      a.samples[i * ch + c] *= k;
      a.samples[(n - 1 - i) * ch + c] *= k;
    }
  }
}

}  // namespace assetgen::synth
