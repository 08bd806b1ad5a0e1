#pragma once
// Sounds over OpenAL Soft. A bounded pool of sources: a play with a higher priority
// takes the place of the lowest-priority source when the pool is full. Gain and pitch
// belong to the sound and hold for every later play until set again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

struct SoundStats {
  int playing = 0;  // instances sounding now
  int paused = 0;   // instances paused now
  int plays = 0;    // plays started since the run began
  float gain = 1, pitch = 1;
};

class Audio {
 public:
  virtual ~Audio() = default;

  /// A real output device; falls back to loopback (one log line says so) when none opens.
  /// With `loopback` set the loopback device is used from the start (headless runs).
  static std::unique_ptr<Audio> create(bool loopback, void (*log)(std::string_view line));

  /// Loads every sound of the asset manifest (WAV files) from an asset directory.
  virtual bool loadSounds(const std::string& assetDir) = 0;
  /// Registers a sound from mono 16-bit PCM samples (tests and generated sounds).
  virtual SoundId addSound(const std::string& name, const std::vector<short>& samples, int sampleRate) = 0;
  virtual SoundId sound(std::string_view name) const = 0;
  virtual const std::string& name(SoundId id) const = 0;
  virtual std::vector<std::string> names() const = 0;

  /// Starts an instance; returns false when the pool is full of higher priorities (or no such sound).
  virtual bool play(SoundId id, int priority, bool loop) = 0;
  virtual void stop(SoundId id) = 0;   // every instance
  virtual void pause(SoundId id) = 0;  // every playing instance
  virtual bool isPlaying(SoundId id) const = 0;
  virtual bool hasPaused(SoundId id) const = 0;
  /// True while a play of this sound at priority 0 would get a source.
  virtual bool canPlay(SoundId id) const = 0;
  virtual void setGain(SoundId id, float gain) = 0;
  virtual void setPitch(SoundId id, float pitch) = 0;
  virtual SoundStats stats(SoundId id) const = 0;

  /// Once per frame: reclaims finished sources; the loopback device mixes 1/60 s.
  virtual void update() = 0;
  /// Loopback only: the last frame's mixed samples (mono float), for tests.
  virtual const std::vector<float>& lastMix() const = 0;
  virtual bool isLoopback() const = 0;
  virtual int sampleRate() const = 0;
};

}  // namespace engine::audio
