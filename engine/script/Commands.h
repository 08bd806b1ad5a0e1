#pragma once
// The commands of a scripted run, one per line: `frames N`, `tap X Y`, `print EXPR…`, ...
#include <ostream>
#include <vector>

#include "engine/core/Game.h"
#include "engine/script/Tokenizer.h"

namespace engine::script {

/// What commands act on: the game, and standard output for print and call.
struct Session {
  Game& game;
  std::ostream& out;
};

/// Runs one command line (tokens, the command name first).
/// Throws ScriptError on a bad or unknown command, ExpectFailed when an expect fails.
void runCommand(Session& session, const std::vector<Token>& tokens);

}  // namespace engine::script
