/*
 * Plays PCM sounds through a pool of OpenAL sources, on either the system's device or a loopback
 * device rendered on demand. The two factories open a device and context and hand both to the
 * constructor, which creates the sources; the destructor releases everything. Voices and buffers
 * are plain indices into two vectors, so a sound goes through addBuffer first and its index is
 * then given to start. A null render_ marks a real device, for which advanceFrame does nothing.
 */
#include "engine/audio/AlOutput.h"

#include <array>

namespace engine::audio {
namespace {

// Extension entry points are looked up at run time; an unknown name gives null, so openLoopback
// checks all three before using them.
template <class Fn>
Fn loopbackFunction(const char* name) {
  return reinterpret_cast<Fn>(alcGetProcAddress(nullptr, name));
}

struct RenderFormat {
  ALCint rate;
  ALCint channels;
};

// Mono first: the mix is wanted as mono, so no downmix is needed where it is supported.
constexpr std::array<RenderFormat, 4> kRenderFormats{{
    {48000, ALC_MONO_SOFT}, {48000, ALC_STEREO_SOFT}, {44100, ALC_MONO_SOFT}, {44100, ALC_STEREO_SOFT}}};

}  // namespace

std::unique_ptr<AlOutput> AlOutput::openDefault() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AlOutput>(new AlOutput(device, context, nullptr, 0));
}

std::unique_ptr<AlOutput> AlOutput::openLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto openDevice = loopbackFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
  auto isSupported = loopbackFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
  auto render = loopbackFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
  if (!openDevice || !isSupported || !render) return nullptr;
  ALCdevice* device = openDevice(nullptr);
  if (!device) return nullptr;
  // Takes the first format that is both supported and yields a context; a failed context moves on
  // to the next entry.
  for (const RenderFormat& format : kRenderFormats) {
    if (!isSupported(device, format.rate, format.channels, ALC_FLOAT_SOFT)) continue;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, format.channels, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, format.rate, 0};
    if (ALCcontext* context = alcCreateContext(device, attributes))
      return std::unique_ptr<AlOutput>(
          new AlOutput(device, context, render, format.channels == ALC_MONO_SOFT ? 1 : 2));
  }
  alcCloseDevice(device);
  return nullptr;
}

AlOutput::AlOutput(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int channels)
    : device_(device), context_(context), render_(render), channels_(channels) {
  bind();
  alcGetIntegerv(device_, ALC_FREQUENCY, 1, &sampleRate_);
  // Clears any earlier error, so the first check in the loop reports only on alGenSources.
  alGetError();
  for (int i = 0; i < kMaxVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // Running out of sources is not fatal: the pool, and with it voiceCount(), ends at the number
    // created so far.
    if (alGetError() != AL_NO_ERROR) break;
    // Sounds are not placed in space: no distance attenuation, no panning.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    sources_.push_back(source);
  }
  if (render_) {
    // At 60 frames per second, 48000 Hz gives 800 sample frames: 1600 floats in rendered_ for
    // stereo, 800 in mix_.
    const int frames = sampleRate_ / kFramesPerSecond;
    rendered_.resize(static_cast<std::size_t>(frames * channels_));
    mix_.resize(static_cast<std::size_t>(frames));
  }
}

AlOutput::~AlOutput() {
  bind();
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source.
  alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// AL calls act on the current context, so each method here that makes them binds first.
void AlOutput::bind() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// Returns the index that start() expects, or -1 on failure. Buffers are released only in the
// destructor, so an index stays valid for the output's lifetime.
int AlOutput::addBuffer(const Pcm& pcm) {
  bind();
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return -1;
  const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(short)),
               pcm.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return -1;
  }
  buffers_.push_back(buffer);
  return static_cast<int>(buffers_.size()) - 1;
}

void AlOutput::start(int voice, int buffer, float gain, float pitch, bool loop) {
  bind();
  const ALuint source = sources_[voice];
  alSourceStop(source);  // a source takes a new buffer only when stopped
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[buffer]));
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(source);
}

void AlOutput::stop(int voice) {
  bind();
  alSourceStop(sources_[voice]);
}

void AlOutput::pause(int voice) {
  bind();
  alSourcePause(sources_[voice]);
}

void AlOutput::setGain(int voice, float gain) {
  bind();
  alSourcef(sources_[voice], AL_GAIN, gain);
}

void AlOutput::setPitch(int voice, float pitch) {
  bind();
  alSourcef(sources_[voice], AL_PITCH, pitch);
}

// A source that was never started is in AL's initial state and also counts as Stopped.
VoiceState AlOutput::state(int voice) const {
  bind();
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[voice], AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return VoiceState::Playing;
  if (state == AL_PAUSED) return VoiceState::Paused;
  return VoiceState::Stopped;
}

void AlOutput::advanceFrame() {
  if (!render_) return;  // a real device keeps its own time
  bind();
  // The length is in sample frames, not floats, hence mix_.size() rather than rendered_.size().
  render_(device_, rendered_.data(), static_cast<ALCsizei>(mix_.size()));
  for (std::size_t frame = 0; frame < mix_.size(); ++frame) {
    // Averages the channels into mono: a stereo pair of 0.5 and 0.25 becomes 0.375.
    float sum = 0;
    for (int c = 0; c < channels_; ++c) sum += rendered_[frame * channels_ + c];
    mix_[frame] = sum / static_cast<float>(channels_);
  }
}

}  // namespace engine::audio
