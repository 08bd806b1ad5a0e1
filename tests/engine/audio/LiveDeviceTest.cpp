// On a real device sources finish on the device's own clock, between two update() calls.
// A fake output whose voices end when the test says shows that the pool reads the live
// state rather than waiting for the next frame.
#include <gtest/gtest.h>

#include "engine/audio/PooledAudio.h"

using namespace engine::audio;

namespace {

class FakeDevice final : public Output {
 public:
  explicit FakeDevice(std::vector<VoiceState>& states) : states_(states) {}
  int voiceCount() const override { return static_cast<int>(states_.size()); }
  int addBuffer(const Pcm&) override { return 0; }
  void start(int voice, int, float, float, bool) override { states_[voice] = VoiceState::Playing; }
  void stop(int voice) override { states_[voice] = VoiceState::Stopped; }
  void pause(int voice) override { states_[voice] = VoiceState::Paused; }
  void setGain(int, float) override {}
  void setPitch(int, float) override {}
  VoiceState state(int voice) const override { return states_[voice]; }
  void advanceFrame() override {}
  const std::vector<float>& lastMix() const override { return mix_; }
  bool isLoopback() const override { return false; }
  int sampleRate() const override { return 48000; }

 private:
  std::vector<VoiceState>& states_;
  std::vector<float> mix_;
};

TEST(LiveDevice, ASourceThatEndedBetweenFramesIsFreeAtOnce) {
  std::vector<VoiceState> states(2, VoiceState::Stopped);
  PooledAudio audio(std::make_unique<FakeDevice>(states), nullptr);
  const SoundId a = audio.addSound("a", {1, 2, 3}, 48000);
  const SoundId b = audio.addSound("b", {1, 2, 3}, 48000);
  ASSERT_TRUE(audio.play(a, 1, false));
  ASSERT_TRUE(audio.play(a, 1, false));
  EXPECT_FALSE(audio.canPlay(b));

  states[1] = VoiceState::Stopped;  // the device finished one instance
  EXPECT_EQ(audio.stats(a).playing, 1);
  EXPECT_TRUE(audio.canPlay(b));
  EXPECT_TRUE(audio.play(b, 0, false));
  EXPECT_EQ(states, (std::vector<VoiceState>{VoiceState::Playing, VoiceState::Playing}));
  EXPECT_TRUE(audio.isPlaying(b));
  EXPECT_EQ(audio.stats(a).playing, 1);
}

}  // namespace
