/*
 * Turns the asset manifest into a list of sound names and file paths, skipping bad entries but
 * failing on a bad document.
 */
#include "engine/audio/SoundManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine::audio {

std::optional<std::vector<SoundEntry>> readSoundManifest(const std::string& assetDir, int& skipped,
                                                         std::string& error) {
  const std::string path = assetDir + "/manifest.json";
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error yields a discarded value, tested next.
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) {
    error = path + " is not a JSON object";
    return std::nullopt;
  }
  std::vector<SoundEntry> entries;
  skipped = 0;
  const auto sounds = manifest.find("sounds");
  // A manifest without sounds is valid and gives an empty list.
  if (sounds == manifest.end()) return entries;
  if (!sounds->is_array()) {
    error = path + ": \"sounds\" is not a list";
    return std::nullopt;
  }
  for (const nlohmann::json& sound : *sounds) {
    // contains() must come before the lookup, because indexing a const JSON object with a missing
    // key is undefined.
    const bool valid = sound.is_object() && sound.contains("name") && sound["name"].is_string() &&
                       sound.contains("file") && sound["file"].is_string();
    if (!valid) {
      ++skipped;
      continue;
    }
    entries.push_back({sound["name"].get<std::string>(), assetDir + "/" + sound["file"].get<std::string>()});
  }
  return entries;
}

}  // namespace engine::audio
