// Loading the asset manifest's sounds: good files load, bad ones are logged and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"

using namespace engine::audio;
using namespace audio_test;
namespace fs = std::filesystem;

namespace {

/// A minimal 16-bit PCM WAV file; every channel carries the same mono samples.
std::string wavFile(int channels, const std::vector<short>& samples, int rate) {
  // Emits the low byte first whatever the host's byte order, as RIFF numbers require: le(16, 4)
  // gives the bytes 16, 0, 0, 0.
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return s;
  };
  std::string pcm;
  // Each sample is written once per channel before the next one, which gives interleaved frames. A
  // stereo file therefore holds twice the bytes of a mono one but lasts just as long.
  for (short s : samples)
    for (int c = 0; c < channels; ++c) pcm += le(static_cast<unsigned short>(s), 2);
  // The 16-byte PCM format body: code 1, channels, rate, bytes per second, bytes per frame, bits.
  // For stereo at 44100 Hz the two derived fields are 176400 and 4.
  const std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
                          le(rate * channels * 2, 4) + le(channels * 2, 2) + le(16, 2);
  const std::string body = "WAVE" + fmt + "data" + le(static_cast<std::uint32_t>(pcm.size()), 4) + pcm;
  // The RIFF size counts what follows it, from "WAVE" on, and not the eight bytes of tag and size.
  return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

class LoadSounds : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A parameterised test's name ends in "/Loopback" or "/Silent", so each output gets a nested
    // directory of its own and the two runs cannot see each other's files.
    dir = fs::path(FB_BINARY_DIR) / "test-audio-assets" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir / "snd");
    audio = GetParam() ? Audio::create(true, &keepLine) : Audio::createSilent(&keepLine);
    // Cleared after the output is made, because a headless create logs a line of its own that
    // would upset the counts below.
    logLines().clear();
  }
  // The stream creates no directories, so `file` may only lie in `dir` or in the "snd" folder made
  // by SetUp. The temporary closes at the end of the statement, so the content is written out
  // before the load.
  void write(const std::string& file, const std::string& content) {
    std::ofstream(dir / file, std::ios::binary) << content;
  }

  fs::path dir;
  std::unique_ptr<Audio> audio;
};

TEST_P(LoadSounds, LoadsGoodFilesAndSkipsBadOnes) {
  write("snd/mono.wav", wavFile(1, sine(440, 0.1, 22050), 22050));
  write("snd/stereo.wav", wavFile(2, sine(440, 0.2, 44100), 44100));
  write("snd/garbage.wav", "this is not a sound");
  write("manifest.json", R"({"sprites":[],"sounds":[
      {"name":"sndMono","file":"snd/mono.wav"},
      {"name":"sndGarbage","file":"snd/garbage.wav"},
      {"name":"sndMissing","file":"snd/missing.wav"},
      {"name":"sndNoFile"},
      {"name":"sndStereo","file":"snd/stereo.wav"}]})");
  EXPECT_FALSE(audio->loadSounds(dir.string())) << "not every sound loaded";
  EXPECT_EQ(audio->names(), (std::vector<std::string>{"sndMono", "sndStereo"}));
  // One line each for the garbage, the missing file and the entry without a file. The good sound
  // after them still loads, so a failure does not end the loop.
  EXPECT_EQ(logLines().size(), 3u);
  EXPECT_EQ(audio->sound("sndGarbage"), kNoSound);

  const SoundId stereo = audio->sound("sndStereo");
  ASSERT_TRUE(audio->play(stereo, 0, false));
  // At 60 updates a second 0.2 s is 12 updates: still playing after 11, over after 13. Counting
  // stereo samples as frames would make it last 24.
  for (int i = 0; i < 11; ++i) audio->update();
  EXPECT_TRUE(audio->isPlaying(stereo)) << "a 0.2 s stereo sound lasts 12 frames";
  for (int i = 0; i < 2; ++i) audio->update();
  EXPECT_FALSE(audio->isPlaying(stereo));
}

TEST_P(LoadSounds, AnAllGoodManifestLoadsQuietly) {
  write("a.wav", wavFile(1, sine(440, 0.1, 8000), 8000));
  write("manifest.json", R"({"sounds":[{"name":"sndA","file":"a.wav"}]})");
  EXPECT_TRUE(audio->loadSounds(dir.string()));
  EXPECT_NE(audio->sound("sndA"), kNoSound);
  EXPECT_TRUE(logLines().empty());
}

TEST_P(LoadSounds, AnUnreadableManifestLoadsNothing) {
  struct Case {
    const char* what;
    const char* manifest;  // nullptr: no file at all
  };
  for (const Case c : {Case{"missing", nullptr}, Case{"not JSON", "{sounds"}, Case{"a list", "[]"},
                       Case{"sounds not a list", R"({"sounds":{}})"}}) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "manifest.json");
    if (c.manifest) write("manifest.json", c.manifest);
    // Both the old manifest and the old log lines must go, so that each case is judged by its own
    // file and its own single line.
    logLines().clear();
    EXPECT_FALSE(audio->loadSounds(dir.string()));
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_TRUE(audio->names().empty());
  }
}

TEST_P(LoadSounds, AManifestWithoutSoundsIsFine) {
  // A missing "sounds" key counts as an empty list and succeeds, unlike a "sounds" value of the
  // wrong type.
  write("manifest.json", R"({"sprites":[]})");
  EXPECT_TRUE(audio->loadSounds(dir.string()));
  EXPECT_TRUE(audio->names().empty());
}

INSTANTIATE_TEST_SUITE_P(Outputs, LoadSounds, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Loopback" : "Silent");
                         });

}  // namespace
