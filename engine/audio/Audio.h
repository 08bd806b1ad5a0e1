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

/// Receives the module's log lines (device fallback, unreadable sound files).
using LogFn = void (*)(std::string_view line);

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
  /// Without any OpenAL device it is silent (one log line) but keeps all the bookkeeping.
  static std::unique_ptr<Audio> create(bool loopback, void (*log)(std::string_view line));
  /// The silent implementation on its own: instances last their sound's length, scaled by
  /// pitch, as update() counts frames; nothing is mixed.
  static std::unique_ptr<Audio> createSilent(LogFn log);

  /// Loads every sound of the asset manifest (WAV files) from an asset directory.
  /// Unreadable entries are logged and skipped; true when every entry loaded.
  virtual bool loadSounds(const std::string& assetDir) = 0;
  /// Registers a sound from mono 16-bit PCM samples (tests and generated sounds).
  /// Returns kNoSound for a name already taken, no samples or a bad rate.
  virtual SoundId addSound(const std::string& name, const std::vector<short>& samples, int sampleRate) = 0;
  /// The id of a loaded sound, or kNoSound.
  virtual SoundId sound(std::string_view name) const = 0;
  /// The name of a sound; empty for an unknown id.
  virtual const std::string& name(SoundId id) const = 0;
  /// Every loaded sound's name, in id order.
  virtual std::vector<std::string> names() const = 0;

  /// Starts an instance; returns false when the pool is full of higher priorities (or no such sound).
  /// A higher number is more important: a full pool gives up its lowest-priority source
  /// (the oldest of equals) only to a strictly higher priority.
  virtual bool play(SoundId id, int priority, bool loop) = 0;
  virtual void stop(SoundId id) = 0;   // every instance
  virtual void pause(SoundId id) = 0;  // every playing instance
  /// True while an instance of the sound is sounding (not paused, not finished).
  virtual bool isPlaying(SoundId id) const = 0;
  /// True while an instance of the sound is paused.
  virtual bool hasPaused(SoundId id) const = 0;
  /// True while a play of this sound at priority 0 would get a source.
  virtual bool canPlay(SoundId id) const = 0;
  /// Sets the sound's gain for every later play and for its instances already sounding.
  virtual void setGain(SoundId id, float gain) = 0;
  /// Sets the sound's pitch (speed factor) for every later play and for its instances already sounding.
  virtual void setPitch(SoundId id, float pitch) = 0;
  /// Instance counts, plays so far, gain and pitch of a sound; all defaults for an unknown id.
  virtual SoundStats stats(SoundId id) const = 0;

  /// Once per frame: reclaims finished sources; the loopback device mixes 1/60 s.
  virtual void update() = 0;
  /// Loopback only: the last frame's mixed samples (mono float), for tests.
  virtual const std::vector<float>& lastMix() const = 0;
  virtual bool isLoopback() const = 0;
  /// Output frames per second; 0 when silent.
  virtual int sampleRate() const = 0;
  /// Sources in the pool: at most this many instances sound or stay paused at once.
  virtual int poolSize() const = 0;
};

}  // namespace engine::audio
