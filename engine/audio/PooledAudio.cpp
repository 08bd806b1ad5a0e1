/*
 * Keeps a registry of named sounds and shares the output's fixed voices among their playing
 * instances. Loading or adding a sound uploads its samples once and yields an id, which play()
 * turns into a voice chosen by pickVoice(). Voice ownership lives in voices_, while the actual
 * playing state is asked of the output, so the two can differ until update() reconciles them. Call
 * update() once per frame, since it also moves time forward for outputs that have no clock.
 */
#include "engine/audio/PooledAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundManifest.h"
#include "engine/audio/Wav.h"

namespace engine::audio {
namespace {

// What the output is given; the sound keeps the value as set, so queries answer it back.
constexpr float kMinPitch = 1.0f / 64, kMaxPitch = 64.0f;
float outputGain(float gain) { return std::max(gain, 0.0f); }
// A pitch of 0 becomes 1/64 and 100 becomes 64, so a voice always moves forward and can reach its
// end.
float outputPitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }

}  // namespace

// voices_ is sized through output_, which works because output_ is declared before it in the
// class; keep that order.
PooledAudio::PooledAudio(std::unique_ptr<Output> output, LogFn log)
    : output_(std::move(output)), log_(log), voices_(static_cast<std::size_t>(output_->voiceCount())) {}

void PooledAudio::say(const std::string& line) const {
  if (log_) log_(line);
}

bool PooledAudio::loadSounds(const std::string& assetDir) {
  std::string error;
  int skipped = 0;
  const auto entries = readSoundManifest(assetDir, skipped, error);
  if (!entries) {
    say("audio: " + error);
    return false;
  }
  if (skipped > 0) say("audio: " + std::to_string(skipped) + " sound entries without a name or file skipped");
  bool allLoaded = skipped == 0;
  for (const SoundEntry& entry : *entries) {
    const auto pcm = readWav(entry.path, error);
    if (!pcm) say("audio: " + entry.path + ": " + error);
    // registerSound() stands before allLoaded so that one failure does not short-circuit the
    // sounds after it. The result is false if anything failed, yet the good sounds stay
    // registered.
    allLoaded = pcm && registerSound(entry.name, *pcm) != kNoSound && allLoaded;
  }
  return allLoaded;
}

SoundId PooledAudio::addSound(const std::string& name, const std::vector<short>& samples, int sampleRate) {
  return registerSound(name, Pcm{samples, 1, sampleRate});
}

// An id is the sound's index in sounds_, and entries are not removed, so ids stay valid. The entry
// is added after the upload succeeds, so a refused sound leaves its name free.
SoundId PooledAudio::registerSound(const std::string& name, const Pcm& pcm) {
  if (byName_.contains(name)) {
    say("audio: sound " + name + " is already loaded");
    return kNoSound;
  }
  if (pcm.frames() == 0 || pcm.sampleRate <= 0) {
    say("audio: sound " + name + " has no samples");
    return kNoSound;
  }
  const int buffer = output_->addBuffer(pcm);
  if (buffer < 0) {
    say("audio: sound " + name + " was refused by the output");
    return kNoSound;
  }
  const SoundId id = static_cast<SoundId>(sounds_.size());
  sounds_.push_back({name, buffer});
  byName_.emplace(name, id);
  return id;
}

SoundId PooledAudio::sound(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? kNoSound : it->second;
}

// The reference points into sounds_, so registering another sound may invalidate it.
const std::string& PooledAudio::name(SoundId id) const {
  static const std::string none;
  return known(id) ? sounds_[id].name : none;
}

std::vector<std::string> PooledAudio::names() const {
  std::vector<std::string> result;
  result.reserve(sounds_.size());
  for (const Sound& s : sounds_) result.push_back(s.name);
  return result;
}

// Takes the first free voice, else the lowest priority and, among equals, the oldest, provided it
// is strictly below the request. With priorities 5, 2, 2 all playing, a request at 3 takes the
// older 2, while a request at 2 gets -1.
int PooledAudio::pickVoice(int priority) const {
  int weakest = -1;
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v) {
    const Voice& voice = voices_[v];
    // A finished source is free even before update() reclaims it (a real device runs on its own).
    if (voice.sound == kNoSound || output_->state(v) == VoiceState::Stopped) return v;
    if (weakest < 0 || voice.priority < voices_[weakest].priority ||
        (voice.priority == voices_[weakest].priority && voice.serial < voices_[weakest].serial))
      weakest = v;
  }
  return weakest >= 0 && voices_[weakest].priority < priority ? weakest : -1;
}

bool PooledAudio::play(SoundId id, int priority, bool loop) {
  if (!known(id)) return false;
  const int v = pickVoice(priority);
  if (v < 0) return false;
  Sound& s = sounds_[id];
  output_->start(v, s.buffer, outputGain(s.gain), outputPitch(s.pitch), loop);
  // Overwriting the entry also ends the previous sound's claim on a stolen voice.
  voices_[v] = {id, priority, nextSerial_++};
  ++s.plays;
  return true;
}

void PooledAudio::stop(SoundId id) {
  if (!known(id)) return;
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v) {
    if (voices_[v].sound != id) continue;
    output_->stop(v);
    voices_[v].sound = kNoSound;
  }
}

// A paused instance keeps its voice, because neither pickVoice() nor update() treats Paused as
// free.
void PooledAudio::pause(SoundId id) {
  if (!known(id)) return;
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v)
    if (voices_[v].sound == id && output_->state(v) == VoiceState::Playing) output_->pause(v);
}

int PooledAudio::countInstances(SoundId id, VoiceState state) const {
  if (!known(id)) return 0;
  int count = 0;
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v)
    if (voices_[v].sound == id && output_->state(v) == state) ++count;
  return count;
}

bool PooledAudio::isPlaying(SoundId id) const { return countInstances(id, VoiceState::Playing) > 0; }
bool PooledAudio::hasPaused(SoundId id) const { return countInstances(id, VoiceState::Paused) > 0; }
// Asks at priority 0, so with every voice busy this can be false although a higher-priority play()
// would succeed.
bool PooledAudio::canPlay(SoundId id) const { return known(id) && pickVoice(0) >= 0; }

void PooledAudio::setGain(SoundId id, float gain) {
  // NaN would pass through the clamps above, so it is stopped here.
  if (!known(id) || !std::isfinite(gain)) return;
  sounds_[id].gain = gain;
  // Already sounding instances follow at once: the game sets a hum's volume while it plays.
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v)
    if (voices_[v].sound == id) output_->setGain(v, outputGain(gain));
}

void PooledAudio::setPitch(SoundId id, float pitch) {
  if (!known(id) || !std::isfinite(pitch)) return;
  sounds_[id].pitch = pitch;
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v)
    if (voices_[v].sound == id) output_->setPitch(v, outputPitch(pitch));
}

SoundStats PooledAudio::stats(SoundId id) const {
  if (!known(id)) return {};
  const Sound& s = sounds_[id];
  return {countInstances(id, VoiceState::Playing), countInstances(id, VoiceState::Paused), s.plays, s.gain, s.pitch};
}

// Time advances before the sweep, so a sound that ends in this frame gives up its voice in the
// same call.
void PooledAudio::update() {
  output_->advanceFrame();
  for (int v = 0; v < static_cast<int>(voices_.size()); ++v)
    if (voices_[v].sound != kNoSound && output_->state(v) == VoiceState::Stopped) voices_[v].sound = kNoSound;
}

}  // namespace engine::audio
