// The WAV reader accepts 16-bit PCM mono and stereo and refuses everything else whole.
#include "engine/audio/Wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using engine::audio::decodeWav;

namespace {

using Bytes = std::vector<unsigned char>;

// Low byte first, and higher bits are dropped: 0x1234 becomes 0x34, 0x12.
void put16(Bytes& b, unsigned v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
// Writes exactly four bytes without a terminator, so a tag needs at least four characters; "fmt "
// carries a trailing blank for that reason.
void putTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

struct Chunk {
  const char* tag;
  Bytes body;
};

// Builds the body from the arguments unchecked, so that the refusal cases can ask for formats the
// reader must turn down. Byte rate and frame size are derived: two channels of 16 bits at 44100 Hz
// give 176400 and 4.
Chunk fmt(unsigned code, unsigned channels, unsigned rate, unsigned bits) {
  Bytes b;
  put16(b, code);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * channels * bits / 8);
  put16(b, channels * bits / 8);
  put16(b, bits);
  return {"fmt ", b};
}

Chunk data(const std::vector<short>& samples) {
  Bytes b;
  // The cast keeps the two's complement bits: -1000 becomes 0xFC18, stored as 0x18, 0xFC.
  for (short s : samples) put16(b, static_cast<unsigned short>(s));
  return {"data", b};
}

/// A RIFF file of the chunks, each padded to an even size as the format asks.
Bytes riff(const std::vector<Chunk>& chunks) {
  Bytes body;
  putTag(body, "WAVE");
  for (const Chunk& c : chunks) {
    putTag(body, c.tag);
    put32(body, static_cast<std::uint32_t>(c.body.size()));
    body.insert(body.end(), c.body.begin(), c.body.end());
    // The pad byte is not counted in the size field: a 3-byte body is stored with size 3 but takes
    // 4 bytes.
    if (c.body.size() % 2) body.push_back(0);
  }
  Bytes file;
  putTag(file, "RIFF");
  put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// Holds both extremes of a 16-bit sample. Six values make six mono frames or three stereo ones.
const std::vector<short> kSamples{0, 1000, -1000, 32767, -32768, 5};

TEST(Wav, ReadsMonoPcm) {
  std::string error;
  const auto pcm = decodeWav(riff({fmt(1, 1, 22050, 16), data(kSamples)}), error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->channels, 1);
  EXPECT_EQ(pcm->sampleRate, 22050);
  EXPECT_EQ(pcm->samples, kSamples);
  EXPECT_EQ(pcm->frames(), 6);
}

TEST(Wav, ReadsStereoPcmAfterOddSizedChunks) {
  std::string error;
  // Both unknown chunks have odd sizes. A reader that skips them without the pad byte would look
  // for the next tag one byte too early.
  const auto pcm = decodeWav(riff({{"LIST", Bytes{1, 2, 3}}, fmt(1, 2, 44100, 16), {"junk", Bytes{9}}, data(kSamples)}),
                             error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->frames(), 3);
  EXPECT_EQ(pcm->samples, kSamples);
}

TEST(Wav, DropsAHalfFrameAtTheEnd) {
  std::string error;
  Chunk odd = data(kSamples);
  // The chunk size becomes 13 and agrees with the file, so this is no truncation: the reader keeps
  // the six whole frames and ignores the rest.
  odd.body.push_back(7);  // one stray byte
  const auto pcm = decodeWav(riff({fmt(1, 1, 8000, 16), odd}), error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->samples, kSamples);
}

TEST(Wav, RefusesWhatItCannotPlay) {
  const Bytes good = riff({fmt(1, 1, 8000, 16), data(kSamples)});
  Bytes truncated = good;
  // Here the data chunk still announces 12 bytes while only 9 are left, which must be refused, not
  // shortened.
  truncated.resize(truncated.size() - 3);
  Bytes hugeChunk = good;
  // The size follows the 12-byte header and the 4-byte tag, hence offset 16. The largest 32-bit
  // value also catches a bounds check whose sum wraps round.
  hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xff;  // the fmt chunk's size
  Bytes noise;
  // A fixed formula, so the noise is the same in every run.
  for (int i = 0; i < 200; ++i) noise.push_back(static_cast<unsigned char>(i * 37 + 11));
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"header only", Bytes(good.begin(), good.begin() + 12)},
      {"noise", noise},
      {"not WAVE", [&] { Bytes b = good; b[8] = 'X'; return b; }()},
      {"float samples", riff({fmt(3, 1, 8000, 32), data(kSamples)})},
      {"8-bit samples", riff({fmt(1, 1, 8000, 8), data(kSamples)})},
      {"three channels", riff({fmt(1, 3, 8000, 16), data(kSamples)})},
      {"zero rate", riff({fmt(1, 1, 0, 16), data(kSamples)})},
      {"short fmt", riff({{"fmt ", Bytes{1, 0, 1, 0}}, data(kSamples)})},
      {"data before fmt", riff({data(kSamples), fmt(1, 1, 8000, 16)})},
      {"no data", riff({fmt(1, 1, 8000, 16)})},
      {"empty data", riff({fmt(1, 1, 8000, 16), data({})})},
      {"truncated data", truncated},
      {"chunk larger than the file", hugeChunk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh string for each case, so a message left by an earlier one cannot pass for this one.
    std::string error;
    EXPECT_FALSE(decodeWav(c.file, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(Wav, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(engine::audio::readWav("/nonexistent/x.wav", error));
  EXPECT_EQ(error, "cannot open");
}

}  // namespace
