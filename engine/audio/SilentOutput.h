#pragma once
// The output of last resort when OpenAL cannot open even the loopback device: plays
// nothing, but voices still run for their sound's length (scaled by pitch) as frames pass,
// so every query the game makes answers as it would with sound.
#include <vector>

#include "engine/audio/Output.h"

namespace engine::audio {

class SilentOutput final : public Output {
 public:
  static constexpr int kVoices = 32;

  SilentOutput() : voices_(kVoices) {}
  int voiceCount() const override { return kVoices; }
  int addBuffer(const Pcm& pcm) override;
  void start(int voice, int buffer, float gain, float pitch, bool loop) override;
  void stop(int voice) override { voices_[voice].state = VoiceState::Stopped; }
  void pause(int voice) override;
  void setGain(int, float) override {}
  void setPitch(int voice, float pitch) override { voices_[voice].pitch = pitch; }
  VoiceState state(int voice) const override { return voices_[voice].state; }
  void advanceFrame() override;
  const std::vector<float>& lastMix() const override { return noMix_; }
  bool isLoopback() const override { return false; }
  int sampleRate() const override { return 0; }

 private:
  struct Length {
    double frames;
    double framesPerTick;  // sample frames one game frame consumes at pitch 1
  };
  struct Voice {
    VoiceState state = VoiceState::Stopped;
    int buffer = 0;
    double position = 0;  // in sample frames
    float pitch = 1;
    bool loop = false;
  };
  std::vector<Length> buffers_;
  std::vector<Voice> voices_;
  std::vector<float> noMix_;
};

}  // namespace engine::audio
