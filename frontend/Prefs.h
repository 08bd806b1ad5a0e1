#pragma once
// The player's preferences, read by name from the boot object wherever they are needed.
#include <string>

class oDebug;

namespace frontend {

/// The boot object holding the preferences; null before it exists.
oDebug* prefs();
/// Interface language, "eng" or "rus"; "eng" while there is no boot object or no choice yet.
std::string language();
/// True while sound effects are on (`snd` 0); on while there is no boot object.
bool soundOn();
/// True while music is on (`msc` 0); on while there is no boot object.
bool musicOn();

}  // namespace frontend
