/*
 * Decodes WAV bytes by walking the RIFF chunks until the first data chunk, using the format found
 * in an earlier fmt chunk. readWav() loads the whole file and hands it to decodeWav(), so both
 * share the same checks. Errors are returned as text without the path, which the caller can add.
 */
#include "engine/audio/Wav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr int kMaxSampleRate = 384000;

std::uint32_t le32(const unsigned char* p) {
  // Each byte is widened before shifting, since shifting a promoted int by 24 could overflow into
  // the sign bit.
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
bool tagIs(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  std::uint16_t code = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
};

// Reads the 16 bytes common to fmt chunks and ignores any extension after them. The block
// alignment check guarantees 2 or 4, so decodeWav() can divide by it.
std::optional<Format> parseFormat(const unsigned char* p, std::uint32_t size, std::string& error) {
  if (size < 16) {
    error = "fmt chunk too short";
    return std::nullopt;
  }
  Format f{le16(p), le16(p + 2), le16(p + 12), le16(p + 14), le32(p + 4)};
  if (f.code != kFormatPcm) error = "not PCM (format " + std::to_string(f.code) + ")";
  else if (f.channels != 1 && f.channels != 2) error = std::to_string(f.channels) + " channels (1 or 2 expected)";
  else if (f.bits != 16) error = std::to_string(f.bits) + "-bit samples (16 expected)";
  else if (f.blockAlign != f.channels * 2) error = "inconsistent block alignment";
  else if (f.rate == 0 || f.rate > kMaxSampleRate) error = "bad sample rate " + std::to_string(f.rate);
  else return f;
  return std::nullopt;
}

}  // namespace

std::optional<Pcm> decodeWav(const std::vector<unsigned char>& bytes, std::string& error) {
  const unsigned char* data = bytes.data();
  const std::size_t size = bytes.size();
  if (size < 12 || !tagIs(data, "RIFF") || !tagIs(data + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  // Walk the chunks; sizes come from the file, so every one is checked against what is left.
  for (std::size_t at = 12; at + 8 <= size;) {
    const unsigned char* chunk = data + at;
    const std::uint32_t chunkSize = le32(chunk + 4);
    const std::size_t body = at + 8;
    // Comparing with the remaining bytes avoids a sum that could wrap; the loop condition ensures
    // body does not exceed size.
    if (chunkSize > size - body) {
      error = "truncated chunk";
      return std::nullopt;
    }
    if (tagIs(chunk, "fmt ")) {
      format = parseFormat(data + body, chunkSize, error);
      if (!format) return std::nullopt;
    } else if (tagIs(chunk, "data")) {
      if (!format) {
        error = "data before fmt chunk";
        return std::nullopt;
      }
      Pcm pcm;
      pcm.channels = format->channels;
      pcm.sampleRate = static_cast<int>(format->rate);
      // Rounds down to whole frames: 10 bytes of stereo give 2 frames, or 4 samples, and the last
      // 2 bytes are dropped.
      const std::size_t frames = chunkSize / format->blockAlign;
      if (frames == 0) {
        error = "no samples";
        return std::nullopt;
      }
      pcm.samples.resize(frames * format->channels);
      for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<short>(le16(data + body + 2 * i));
      return pcm;
    }
    // A chunk of 5 bytes advances by 6. If the final pad byte is absent, at ends one past the size
    // and the loop simply stops.
    at = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
  }
  error = format ? "no data chunk" : "no fmt chunk";
  return std::nullopt;
}

std::optional<Pcm> readWav(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open";
    return std::nullopt;
  }
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return decodeWav(bytes, error);
}

}  // namespace engine::audio
