#pragma once
// The command line of fieldbreak.
#include <optional>
#include <string>

#include "engine/core/Game.h"

namespace app {

struct Options {
  engine::GameConfig game;
  std::string script;        // --script FILE ("-" reads standard input)
  bool autoplay = false;     // --autoplay
  std::string windowSmoke;   // --window-smoke PNG: 120 frames in the window, then a screenshot
};

/// Parses argv; on --help, --version or an error returns the exit status to stop with.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

/// $XDG_DATA_HOME/fieldbreak, else ~/.local/share/fieldbreak.
std::string defaultDataDir();

}  // namespace app
