// The source pool and instance bookkeeping, on the loopback device and on the silent
// fallback alike: both must answer the game's queries the same way.
#include <gtest/gtest.h>

#include <functional>

#include "AudioTestSupport.h"

using namespace engine::audio;
using namespace audio_test;

namespace {

constexpr int kRate = 48000;
constexpr int kToneFrames = 30;  // the tone lasts half a second

// The parameter holds a factory and not an Audio object, so every test builds a fresh output with
// an empty pool.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<Audio>()> make;
};

class SourcePool : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    audio = GetParam().make();
    // The priority tests place at least two instances with different priorities or ages, which
    // needs two sources.
    ASSERT_GT(audio->poolSize(), 1);
    tone = audio->addSound("tone", sine(440, kToneFrames / 60.0, kRate), kRate);
    other = audio->addSound("other", sine(660, kToneFrames / 60.0, kRate), kRate);
    ASSERT_NE(tone, kNoSound);
    ASSERT_NE(other, kNoSound);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) audio->update();
  }
  /// Fills every source with looping instances of `id` at `priority`.
  void fill(SoundId id, int priority) {
    // An assertion in a helper leaves only the helper, so after a refused play the calling test
    // still goes on. The index in the message tells how many sources were filled.
    for (int i = 0; i < audio->poolSize(); ++i) ASSERT_TRUE(audio->play(id, priority, true)) << i;
  }

  std::unique_ptr<Audio> audio;
  SoundId tone = kNoSound, other = kNoSound;
};

TEST_P(SourcePool, PauseKeepsTheInstanceStopEndsIt) {
  ASSERT_TRUE(audio->play(tone, 0, true));
  // Two instances of one sound, so that pause and stop must reach both and the paused count below
  // is 2.
  ASSERT_TRUE(audio->play(tone, 0, true));
  run(1);
  EXPECT_TRUE(audio->isPlaying(tone));
  EXPECT_FALSE(audio->hasPaused(tone));

  audio->pause(tone);
  run(3);
  EXPECT_FALSE(audio->isPlaying(tone));
  EXPECT_TRUE(audio->hasPaused(tone));
  EXPECT_EQ(audio->stats(tone).paused, 2);
  EXPECT_EQ(audio->stats(tone).playing, 0);

  audio->stop(tone);
  // Asked before any update: a stop shows in the queries at once.
  EXPECT_FALSE(audio->isPlaying(tone));
  EXPECT_FALSE(audio->hasPaused(tone));
  run(1);
  EXPECT_EQ(audio->stats(tone).paused, 0);
}

TEST_P(SourcePool, PauseAndStopTouchOnlyTheirSound) {
  ASSERT_TRUE(audio->play(tone, 0, true));
  ASSERT_TRUE(audio->play(other, 0, true));
  audio->pause(tone);
  EXPECT_TRUE(audio->isPlaying(other));
  audio->stop(tone);
  EXPECT_TRUE(audio->isPlaying(other));
  EXPECT_EQ(audio->stats(other).playing, 1);
}

TEST_P(SourcePool, PauseLeavesANewPlayOfTheSameSoundSounding) {
  ASSERT_TRUE(audio->play(tone, 0, true));
  audio->pause(tone);
  // Pause acts on the instances that exist when it is called and leaves no mark on the sound, so
  // this play sounds while the older one stays paused. Both queries then answer true.
  ASSERT_TRUE(audio->play(tone, 0, true));
  run(1);
  EXPECT_TRUE(audio->isPlaying(tone));
  EXPECT_TRUE(audio->hasPaused(tone));
}

TEST_P(SourcePool, ANonLoopingSoundEndsAfterItsLength) {
  struct Case {
    float pitch;
    int frames;
  };
  // Pitch 2 halves the length, from 30 frames to 15. Each case checks one frame before the end and
  // one after it (29 and 31, then 14 and 16), which leaves the last frame itself open to either
  // output.
  for (const Case c : {Case{1.0f, kToneFrames}, Case{2.0f, kToneFrames / 2}}) {
    SCOPED_TRACE(c.pitch);
    audio->setPitch(tone, c.pitch);
    ASSERT_TRUE(audio->play(tone, 0, false));
    run(c.frames - 1);
    EXPECT_TRUE(audio->isPlaying(tone));
    run(2);
    EXPECT_FALSE(audio->isPlaying(tone));
    EXPECT_EQ(audio->stats(tone).playing, 0);
  }
}

TEST_P(SourcePool, ALoopingSoundKeepsPlaying) {
  ASSERT_TRUE(audio->play(tone, 0, true));
  // 97 frames are three whole lengths and a bit. Going round the loop is not a new play, so the
  // count stays at 1.
  run(kToneFrames * 3 + 7);
  EXPECT_TRUE(audio->isPlaying(tone));
  EXPECT_EQ(audio->stats(tone).plays, 1);
}

TEST_P(SourcePool, PausedTimeDoesNotRunOut) {
  ASSERT_TRUE(audio->play(tone, 0, false));
  run(kToneFrames / 2);
  audio->pause(tone);
  // Half the tone is left when it is paused, and 60 frames pass, four times what remained. Its
  // clock must stand still or the instance would be taken for finished.
  run(kToneFrames * 2);
  EXPECT_TRUE(audio->hasPaused(tone)) << "a paused instance is not reclaimed";
}

TEST_P(SourcePool, AFullPoolGivesWayOnlyToAHigherPriority) {
  fill(tone, 1);
  // canPlay takes no priority and answers as for priority 0, so a pool full of priority 1 refuses.
  EXPECT_FALSE(audio->canPlay(other));
  EXPECT_FALSE(audio->play(other, 0, false));
  EXPECT_FALSE(audio->play(other, 1, false)) << "equal priority does not take a source";
  EXPECT_TRUE(audio->play(other, 2, false));
  run(1);
  // Exactly one tone has lost its source to the priority 2 play.
  EXPECT_EQ(audio->stats(tone).playing, audio->poolSize() - 1);
  EXPECT_EQ(audio->stats(other).playing, 1);
  EXPECT_EQ(audio->stats(other).plays, 1) << "refused plays are not counted";
}

TEST_P(SourcePool, TheLowestPriorityGivesWayFirst) {
  ASSERT_TRUE(audio->play(other, 3, true));
  ASSERT_TRUE(audio->play(tone, -1, true));
  // Starts at 2 because two sources are already taken. The priority -1 instance is not the oldest,
  // so choosing the victim by age alone would take the wrong one.
  for (int i = 2; i < audio->poolSize(); ++i) ASSERT_TRUE(audio->play(other, 3, true));
  EXPECT_TRUE(audio->canPlay(other)) << "a priority -1 instance can give way to priority 0";
  EXPECT_TRUE(audio->play(other, 0, true));
  EXPECT_EQ(audio->stats(tone).playing, 0);
  EXPECT_EQ(audio->stats(other).playing, audio->poolSize());
  // The lowest priority left is now 0, and an equal priority does not give way.
  EXPECT_FALSE(audio->canPlay(tone));
}

// The single `other` is started first and the rest of the pool is filled at the same priority, so
// only age can decide which one the priority 2 play replaces.
TEST_P(SourcePool, OfEqualPrioritiesTheOldestGivesWay) {
  ASSERT_TRUE(audio->play(other, 1, true));
  for (int i = 1; i < audio->poolSize(); ++i) ASSERT_TRUE(audio->play(tone, 1, true));
  EXPECT_TRUE(audio->play(tone, 2, true));
  EXPECT_FALSE(audio->isPlaying(other));
}

TEST_P(SourcePool, PausedInstancesHoldTheirSources) {
  fill(tone, 0);
  audio->pause(tone);
  EXPECT_FALSE(audio->canPlay(other));
  EXPECT_FALSE(audio->play(other, 0, false));
  // Stopping frees the sources straight away; no update is needed before canPlay sees them.
  audio->stop(tone);
  EXPECT_TRUE(audio->canPlay(other));
}

TEST_P(SourcePool, FinishedSourcesAreReclaimed) {
  for (int i = 0; i < audio->poolSize(); ++i) ASSERT_TRUE(audio->play(tone, 5, false));
  EXPECT_FALSE(audio->play(other, 5, false));
  run(kToneFrames + 1);
  EXPECT_TRUE(audio->canPlay(other));
  // The finished tones had priority 5, so these priority 0 plays could not have pushed them out.
  // They succeed only if every source has really become free.
  for (int i = 0; i < audio->poolSize(); ++i) ASSERT_TRUE(audio->play(other, 0, false)) << i;
  EXPECT_EQ(audio->stats(tone).plays, audio->poolSize());
}

TEST_P(SourcePool, UnknownSoundsAreIgnored) {
  // The reserved value, the first id after the two sounds added in SetUp, and one far out of
  // range.
  for (const SoundId bad : {kNoSound, SoundId{2}, SoundId{1 << 30}}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(audio->play(bad, 9, false));
    audio->stop(bad);
    audio->pause(bad);
    audio->setGain(bad, 0.5f);
    audio->setPitch(bad, 2.0f);
    EXPECT_FALSE(audio->isPlaying(bad));
    EXPECT_FALSE(audio->hasPaused(bad));
    EXPECT_FALSE(audio->canPlay(bad));
    EXPECT_EQ(audio->name(bad), "");
    const SoundStats stats = audio->stats(bad);
    EXPECT_EQ(stats.plays, 0);
    // An unknown id gets default statistics, not the 0.5 that was just set on it.
    EXPECT_EQ(stats.gain, 1.0f);
  }
  EXPECT_EQ(audio->sound("missing"), kNoSound);
  EXPECT_EQ(audio->stats(tone).gain, 1.0f) << "no other sound was touched";
}

TEST_P(SourcePool, SoundsAreFoundByName) {
  EXPECT_EQ(audio->sound("tone"), tone);
  EXPECT_EQ(audio->sound("other"), other);
  EXPECT_EQ(audio->name(other), "other");
  EXPECT_EQ(audio->names(), (std::vector<std::string>{"tone", "other"}));
}

TEST_P(SourcePool, AddSoundRefusesDuplicatesAndEmptySounds) {
  logLines().clear();
  EXPECT_EQ(audio->addSound("tone", sine(440, 0.1, kRate), kRate), kNoSound);
  EXPECT_EQ(audio->addSound("empty", {}, kRate), kNoSound);
  EXPECT_EQ(audio->addSound("norate", sine(440, 0.1, kRate), 0), kNoSound);
  EXPECT_EQ(audio->names().size(), 2u);
  // The taken name, the empty sample list and the zero rate are each refused with one log line,
  // and the list of names stays as it was.
  EXPECT_EQ(logLines().size(), 3u);
}

TEST_P(SourcePool, OddGainAndPitchValuesAreHeldButNotHarmful) {
  audio->setPitch(tone, 100.0f);
  audio->setGain(tone, -1.0f);
  ASSERT_TRUE(audio->play(tone, 0, false));
  run(1);
  // The statistics give back the number as it was set, however far outside a usable range it is.
  EXPECT_EQ(audio->stats(tone).pitch, 100.0f);
  EXPECT_EQ(audio->stats(tone).gain, -1.0f);
  // Keeping the NaN would break the statistics for good, since NaN compares unequal even to
  // itself; the last real pitch must stay.
  audio->setPitch(tone, std::nanf(""));
  EXPECT_EQ(audio->stats(tone).pitch, 100.0f) << "not a number is ignored";
  run(kToneFrames);
  EXPECT_FALSE(audio->isPlaying(tone));
}

INSTANTIATE_TEST_SUITE_P(Outputs, SourcePool,
                         ::testing::Values(Backend{"Loopback", [] { return Audio::create(true, &keepLine); }},
                                           Backend{"Silent", [] { return Audio::createSilent(&keepLine); }}),
                         [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

TEST(AudioCreate, HeadlessUsesTheLoopbackAndSaysSoOnce) {
  // The log outlives a single test, so older lines are dropped before counting.
  logLines().clear();
  const auto audio = Audio::create(true, &keepLine);
  EXPECT_TRUE(audio->isLoopback());
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0], "audio: headless run, mixing through the loopback device");
}

// The outcome depends on the machine, so either is accepted: a real device with no log line and a
// positive rate, or the loopback with exactly one line.
TEST(AudioCreate, ADeviceOrOneLineSayingSo) {
  logLines().clear();
  const auto audio = Audio::create(false, &keepLine);
  if (audio->isLoopback()) {
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0], "audio: no sound device, mixing through the loopback device");
  } else {
    EXPECT_TRUE(logLines().empty());
    EXPECT_GT(audio->sampleRate(), 0);
  }
}

TEST(AudioCreate, SilentMixesNothing) {
  // A null log function is accepted here, and the silent output can be updated without one.
  const auto audio = Audio::createSilent(nullptr);
  audio->update();
  EXPECT_FALSE(audio->isLoopback());
  EXPECT_TRUE(audio->lastMix().empty());
  EXPECT_EQ(audio->sampleRate(), 0);
}

}  // namespace
