#pragma once
// The "sounds" list of the asset manifest: a name and a WAV file per sound.
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

struct SoundEntry {
  std::string name;
  std::string path;  // the file, resolved against the asset directory
};

/// Reads assetDir/manifest.json; entries without a text name and file are left out and
/// counted in `skipped`. Returns nothing (and says why in `error`) when the manifest is unreadable.
std::optional<std::vector<SoundEntry>> readSoundManifest(const std::string& assetDir, int& skipped,
                                                         std::string& error);

}  // namespace engine::audio
