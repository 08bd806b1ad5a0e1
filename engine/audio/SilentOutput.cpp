/*
 * Simulates playback by counting sample frames per voice, so sounds end, loop and pause on
 * schedule without being heard.
 */
#include "engine/audio/SilentOutput.h"

#include <cmath>

namespace engine::audio {

int SilentOutput::addBuffer(const Pcm& pcm) {
  buffers_.push_back({static_cast<double>(pcm.frames()), static_cast<double>(pcm.sampleRate) / kFramesPerSecond});
  return static_cast<int>(buffers_.size()) - 1;
}

void SilentOutput::start(int voice, int buffer, float, float pitch, bool loop) {
  voices_[voice] = {VoiceState::Playing, buffer, 0.0, pitch, loop};
}

void SilentOutput::pause(int voice) {
  if (voices_[voice].state == VoiceState::Playing) voices_[voice].state = VoiceState::Paused;
}

void SilentOutput::advanceFrame() {
  for (Voice& voice : voices_) {
    if (voice.state != VoiceState::Playing) continue;
    const Length& length = buffers_[voice.buffer];
    // At 44100 Hz a tick is 735 frames, so a 1470-frame sound stops on its second tick.
    voice.position += length.framesPerTick * voice.pitch;
    if (voice.position < length.frames) continue;
    // Keeps the overshoot so loops do not drift: 1470 in a 1000-frame sound continues at 470.
    if (voice.loop) voice.position = std::fmod(voice.position, length.frames);
    else voice.state = VoiceState::Stopped;
  }
}

}  // namespace engine::audio
