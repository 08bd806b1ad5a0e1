#pragma once
// Voices as OpenAL sources, on a real output device or on the loopback device
// (ALC_SOFT_loopback), where time advances only as frames are rendered.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <vector>

#include "engine/audio/Output.h"

namespace engine::audio {

class AlOutput final : public Output {
 public:
  /// Sources opened per output; fewer when the device runs out.
  static constexpr int kMaxVoices = 32;

  /// The system's default device, or nothing when none opens (no sound card).
  static std::unique_ptr<AlOutput> openDefault();
  /// The loopback device (mono or stereo float, 48 or 44.1 kHz), or nothing without the extension.
  static std::unique_ptr<AlOutput> openLoopback();
  ~AlOutput() override;
  AlOutput(const AlOutput&) = delete;
  AlOutput& operator=(const AlOutput&) = delete;

  int voiceCount() const override { return static_cast<int>(sources_.size()); }
  int addBuffer(const Pcm& pcm) override;
  void start(int voice, int buffer, float gain, float pitch, bool loop) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void setGain(int voice, float gain) override;
  void setPitch(int voice, float pitch) override;
  VoiceState state(int voice) const override;
  void advanceFrame() override;
  const std::vector<float>& lastMix() const override { return mix_; }
  bool isLoopback() const override { return render_ != nullptr; }
  int sampleRate() const override { return sampleRate_; }

 private:
  AlOutput(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int channels);
  /// Several outputs may live at once (tests); AL calls go to the current context.
  void bind() const;

  ALCdevice* device_;
  ALCcontext* context_;
  LPALCRENDERSAMPLESSOFT render_;  // set for the loopback device only
  int channels_;
  int sampleRate_ = 0;
  std::vector<ALuint> sources_;
  std::vector<ALuint> buffers_;
  std::vector<float> rendered_;  // interleaved, one frame's worth
  std::vector<float> mix_;
};

}  // namespace engine::audio
