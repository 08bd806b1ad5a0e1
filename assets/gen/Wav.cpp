/*
 * Builds a whole WAV file in memory, a 44-byte header followed by 16-bit samples, and writes it in
 * one call. The put helpers shift bytes out lowest first, so the little-endian layout does not
 * depend on the host. Input is checked before the file is opened, so malformed audio leaves an
 * existing file alone.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace assetgen {
namespace {

void put32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& b, std::uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// Copies exactly four characters, which is why "fmt " carries a trailing space.
void putTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool saveWav(const Audio& audio, const std::string& path) {
  // The channel range is tested first because the remainder below would divide by zero.
  if (audio.channels < 1 || audio.channels > 2 || audio.samples.empty() ||
      audio.samples.size() % static_cast<std::size_t>(audio.channels) != 0) {
    std::fprintf(stderr, "fb_assetgen: %s: malformed audio\n", path.c_str());
    return false;
  }
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
  std::vector<unsigned char> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 + dataBytes - 8.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, channels);
  put32(b, rate);
  // Bytes per second: 44100 Hz stereo gives 176400.
  put32(b, rate * channels * 2);
  put16(b, static_cast<std::uint16_t>(channels * 2));
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (float s : audio.samples) {
    // Clamping first keeps the value within -32767..32767, so the narrowing cannot wrap.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  if (!out) {
    std::fprintf(stderr, "fb_assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen
