#pragma once
// What the source pool drives: a fixed set of voices that play uploaded buffers.
// One implementation speaks OpenAL; the silent one only keeps time.
#include <vector>

#include "engine/audio/Pcm.h"

namespace engine::audio {

/// The game's fixed frame rate: the loopback device and the silent output advance 1/60 s a frame.
inline constexpr int kFramesPerSecond = 60;

enum class VoiceState { Stopped, Playing, Paused };

class Output {
 public:
  virtual ~Output() = default;

  /// Number of voices (sources) available; fixed for the output's life.
  virtual int voiceCount() const = 0;
  /// Uploads samples; returns a buffer handle, or -1 when the output refuses them.
  virtual int addBuffer(const Pcm& pcm) = 0;
  /// Starts `buffer` on `voice` from its beginning, replacing whatever the voice played.
  virtual void start(int voice, int buffer, float gain, float pitch, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void setGain(int voice, float gain) = 0;
  virtual void setPitch(int voice, float pitch) = 0;
  virtual VoiceState state(int voice) const = 0;

  /// Advances the output by one frame (1/60 s) where time is ours to drive.
  virtual void advanceFrame() = 0;
  /// The samples mixed by the last advanceFrame() (mono), empty where nothing is mixed here.
  virtual const std::vector<float>& lastMix() const = 0;
  virtual bool isLoopback() const = 0;
  /// Output frames per second; 0 for an output that renders nothing.
  virtual int sampleRate() const = 0;
};

}  // namespace engine::audio
