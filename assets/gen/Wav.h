#pragma once
// 16-bit PCM WAV files, the format the game's audio loader reads.
#include <string>
#include <vector>

namespace assetgen {

/// Synthesized audio: interleaved samples in -1..1.
struct Audio {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Writes `audio` as 16-bit PCM, clipping to full scale; false (with a reason on stderr) on failure.
bool saveWav(const Audio& audio, const std::string& path);

}  // namespace assetgen
