// What the loopback device actually mixes: pitch moves the frequency, gain scales the
// amplitude, and both hold for later plays.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

using namespace engine::audio;
using namespace audio_test;

namespace {

constexpr double kTone = 440;

class LoopbackMix : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may rely on an open
  // loopback device and a valid tone. The tone is generated at the device's own rate.
  void SetUp() override {
    audio = Audio::create(true, &keepLine);
    ASSERT_TRUE(audio->isLoopback()) << "the loopback device did not open";
    rate = audio->sampleRate();
    tone = audio->addSound("tone", sine(kTone, 2.0, rate), rate);
    ASSERT_NE(tone, kNoSound);
  }
  /// Plays the tone and measures a stretch of mix after the start-up ramp.
  std::vector<float> playAndMix() {
    EXPECT_TRUE(audio->play(tone, 0, false));
    // These two frames are thrown away. With the ten measured ones they use 0.2 s of the 2 s tone,
    // so even at pitch 2, where it lasts 1 s, it cannot run out during the measurement.
    mixFrames(*audio, 2);
    return mixFrames(*audio, 10);
  }

  std::unique_ptr<Audio> audio;
  int rate = 0;
  SoundId tone = kNoSound;
};

TEST_F(LoopbackMix, MixesOneFrameOfSamplesPerUpdate) {
  EXPECT_TRUE(rate == 44100 || rate == 48000) << rate;
  audio->update();
  // 735 values at 44100 Hz or 800 at 48000 Hz: one value per sample frame, so the mix is mono.
  EXPECT_EQ(audio->lastMix().size(), static_cast<std::size_t>(rate / 60));
  EXPECT_EQ(rms(audio->lastMix()), 0.0) << "nothing plays yet";
}

TEST_F(LoopbackMix, PitchScalesTheFrequency) {
  struct Case {
    float pitch;
    double hz;
  };
  for (const Case c : {Case{1.0f, kTone}, Case{2.0f, 2 * kTone}, Case{0.5f, kTone / 2}}) {
    SCOPED_TRACE(c.pitch);
    audio->setPitch(tone, c.pitch);
    // The tolerance is one percent of the expected frequency, 4.4 Hz at pitch 1.
    EXPECT_NEAR(frequency(playAndMix(), rate), c.hz, c.hz * 0.01);
    // Without the stop the next case would mix two instances of the tone and the measured
    // frequency would mean nothing.
    audio->stop(tone);
  }
}

TEST_F(LoopbackMix, GainScalesTheAmplitude) {
  const double full = rms(playAndMix());
  EXPECT_GT(full, 0.1);
  audio->stop(tone);
  audio->setGain(tone, 0.5f);
  // Comparing with the full-volume run makes the check independent of the device's absolute level.
  EXPECT_NEAR(rms(playAndMix()) / full, 0.5, 0.01);
}

TEST_F(LoopbackMix, GainAndPitchHoldForLaterPlays) {
  audio->setGain(tone, 0.5f);
  audio->setPitch(tone, 2.0f);
  const std::vector<float> first = playAndMix();
  audio->stop(tone);
  // Lets the stopped instance leave the mix before the second play is measured.
  mixFrames(*audio, 3);
  const std::vector<float> later = playAndMix();
  EXPECT_NEAR(frequency(later, rate), 2 * kTone, 2 * kTone * 0.01);
  EXPECT_NEAR(rms(later), rms(first), rms(first) * 0.01);
  const SoundStats stats = audio->stats(tone);
  EXPECT_EQ(stats.gain, 0.5f);
  EXPECT_EQ(stats.pitch, 2.0f);
  EXPECT_EQ(stats.plays, 2);
}

// There is no second play here: the setters must act on the instance that is already running, not
// only on the values kept for later plays.
TEST_F(LoopbackMix, GainAndPitchReachAnInstanceAlreadySounding) {
  const double full = rms(playAndMix());
  audio->setGain(tone, 0.5f);
  audio->setPitch(tone, 2.0f);
  // Skips the frames in which the old gain and pitch may still be heard.
  mixFrames(*audio, 2);
  const std::vector<float> after = mixFrames(*audio, 10);
  EXPECT_NEAR(rms(after) / full, 0.5, 0.01);
  EXPECT_NEAR(frequency(after, rate), 2 * kTone, 2 * kTone * 0.01);
}

TEST_F(LoopbackMix, PauseAndStopSilenceTheMix) {
  playAndMix();
  audio->pause(tone);
  // One frame is allowed for the sound to die away; after that the mix must be exactly zero, not
  // merely quiet.
  mixFrames(*audio, 1);
  EXPECT_EQ(rms(mixFrames(*audio, 3)), 0.0);
  audio->stop(tone);
  EXPECT_TRUE(audio->play(tone, 0, false));
  mixFrames(*audio, 1);
  audio->stop(tone);
  mixFrames(*audio, 1);
  EXPECT_EQ(rms(mixFrames(*audio, 3)), 0.0);
}

// Names and ids belong to one Audio object, so both can hold a "tone". The second plays first and
// the first is mixed afterwards, which would show any sound leaking between them.
TEST_F(LoopbackMix, TwoOutputsLiveSideBySide) {
  auto second = Audio::create(true, &keepLine);
  ASSERT_TRUE(second->isLoopback());
  const SoundId other = second->addSound("tone", sine(kTone, 1.0, second->sampleRate()), second->sampleRate());
  ASSERT_TRUE(second->play(other, 0, true));
  mixFrames(*second, 3);
  EXPECT_GT(rms(mixFrames(*second, 3)), 0.1);
  EXPECT_EQ(rms(mixFrames(*audio, 3)), 0.0) << "the first output plays nothing";
}

}  // namespace
