/*
 * Picks the output that PooledAudio plays through, falling back from the default sound device to
 * the loopback device and then to SilentOutput. Each fallback is logged when a log function is
 * given, and a missing device does not make creation fail.
 */
#include "engine/audio/AlOutput.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PooledAudio.h"
#include "engine/audio/SilentOutput.h"

namespace engine::audio {
namespace {

void say(LogFn log, std::string_view line) {
  if (log) log(line);
}

}  // namespace

std::unique_ptr<Audio> Audio::create(bool loopback, LogFn log) {
  std::unique_ptr<Output> output;
  // A loopback run leaves output null here, so the next block opens the loopback device.
  if (!loopback) output = AlOutput::openDefault();
  if (!output) {
    output = AlOutput::openLoopback();
    if (output)
      say(log, loopback ? "audio: headless run, mixing through the loopback device"
                        : "audio: no sound device, mixing through the loopback device");
  }
  if (!output) {
    say(log, "audio: no OpenAL device, sound is silent");
    return createSilent(log);
  }
  return std::make_unique<PooledAudio>(std::move(output), log);
}

std::unique_ptr<Audio> Audio::createSilent(LogFn log) {
  return std::make_unique<PooledAudio>(std::make_unique<SilentOutput>(), log);
}

}  // namespace engine::audio
