#pragma once
// A small RIFF/WAVE reader for 16-bit PCM, mono or stereo. Anything else is refused
// with a reason, never half-read.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Pcm.h"

namespace engine::audio {

/// Decodes a WAV file held in memory; on failure returns nothing and says why in `error`.
std::optional<Pcm> decodeWav(const std::vector<unsigned char>& bytes, std::string& error);

/// Reads and decodes a WAV file; on failure returns nothing and says why in `error`.
std::optional<Pcm> readWav(const std::string& path, std::string& error);

}  // namespace engine::audio
