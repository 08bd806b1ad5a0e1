#pragma once
// Every key of game.sav: its section, its exact key text and the value read when it is
// absent. Keys hold brackets and spaces as they stand ("hghScore[1]", "level 1").
#include <string>

namespace frontend::save {

inline constexpr const char* kFileName = "game.sav";
/// Levels of the game; per-level keys exist for 1..kLevels.
inline constexpr int kLevels = 5;

struct NumberKey {
  std::string section;
  std::string key;
  double fallback = 0;
};

struct TextKey {
  std::string section;
  std::string key;
  std::string fallback;
};

// perf: the save version and the interface language.
inline NumberKey ver() { return {"perf", "ver", 0}; }
inline TextKey lng() { return {"perf", "lng", "eng"}; }
// setting: 0 = on, 1 = off.
inline NumberKey snd() { return {"setting", "snd", 0}; }
inline NumberKey msc() { return {"setting", "msc", 0}; }
// player: the player's name.
inline TextKey name() { return {"player", "name", "Анон"}; }
// game: the progress record and each level's stage and lock state.
inline NumberKey kolStar() { return {"game", "kolStar", 0}; }
inline NumberKey hghScore(int level) { return {"game", "hghScore[" + std::to_string(level) + "]", 0}; }
inline NumberKey lsl(int level) { return {"game", "lsl[" + std::to_string(level) + "]", 0}; }
inline NumberKey dstBox(int level) { return {"game", "dstBox[" + std::to_string(level) + "]", 0}; }
/// The level's stage key: its stage index 0..2.
inline NumberKey stage(int level) { return {"game", "level " + std::to_string(level), 0}; }
/// The level's lock key: 1 open, 2 locked; level 1 starts open.
inline NumberKey lock(int level) { return {"game", "close " + std::to_string(level), level == 1 ? 1.0 : 2.0}; }

}  // namespace frontend::save
