#pragma once
// Every sound of the game and the function that synthesizes it.
#include <string>
#include <vector>

#include "Wav.h"

namespace assetgen {

struct SoundSpec {
  std::string name;
  Audio (*make)();
};

/// The sound effects (Sounds.cpp) followed by the three music loops (Music.cpp).
const std::vector<SoundSpec>& soundTable();

std::vector<SoundSpec> effectSounds();
std::vector<SoundSpec> musicSounds();

}  // namespace assetgen
