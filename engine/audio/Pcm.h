#pragma once
// Decoded 16-bit PCM: what a WAV file or a generated sound hands to the output.
#include <vector>

namespace engine::audio {

struct Pcm {
  std::vector<short> samples;  // interleaved when stereo
  int channels = 1;            // 1 or 2
  int sampleRate = 0;          // frames per second

  /// Sample frames (one sample per channel each).
  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

}  // namespace engine::audio
