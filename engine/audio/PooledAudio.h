#pragma once
// The Audio contract over any Output: sound registry, the bounded source pool with
// priorities, and the per-sound gain, pitch and play count.
#include <map>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/Output.h"
#include "engine/audio/Pcm.h"

namespace engine::audio {

class PooledAudio final : public Audio {
 public:
  PooledAudio(std::unique_ptr<Output> output, LogFn log);

  bool loadSounds(const std::string& assetDir) override;
  SoundId addSound(const std::string& name, const std::vector<short>& samples, int sampleRate) override;
  SoundId sound(std::string_view name) const override;
  const std::string& name(SoundId id) const override;
  std::vector<std::string> names() const override;

  bool play(SoundId id, int priority, bool loop) override;
  void stop(SoundId id) override;
  void pause(SoundId id) override;
  bool isPlaying(SoundId id) const override;
  bool hasPaused(SoundId id) const override;
  bool canPlay(SoundId id) const override;
  void setGain(SoundId id, float gain) override;
  void setPitch(SoundId id, float pitch) override;
  SoundStats stats(SoundId id) const override;

  void update() override;
  const std::vector<float>& lastMix() const override { return output_->lastMix(); }
  bool isLoopback() const override { return output_->isLoopback(); }
  int sampleRate() const override { return output_->sampleRate(); }
  int poolSize() const override { return output_->voiceCount(); }

 private:
  struct Sound {
    std::string name;
    int buffer;
    float gain = 1, pitch = 1;
    int plays = 0;
  };
  struct Voice {
    SoundId sound = kNoSound;  // kNoSound while free
    int priority = 0;
    unsigned long serial = 0;  // start order, so equal priorities give up the oldest first
  };

  bool known(SoundId id) const { return id >= 0 && id < static_cast<SoundId>(sounds_.size()); }
  /// Registers decoded samples under a new name; logs and returns kNoSound on failure.
  SoundId registerSound(const std::string& name, const Pcm& pcm);
  /// The voice a play at `priority` would take, or -1.
  int pickVoice(int priority) const;
  /// Number of the sound's instances in `state`.
  int countInstances(SoundId id, VoiceState state) const;
  void say(const std::string& line) const;

  std::unique_ptr<Output> output_;
  LogFn log_;
  std::vector<Sound> sounds_;
  std::map<std::string, SoundId, std::less<>> byName_;
  std::vector<Voice> voices_;
  unsigned long nextSerial_ = 0;
};

}  // namespace engine::audio
