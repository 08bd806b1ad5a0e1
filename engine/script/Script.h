#pragma once
// Scripted runs: one command per line, read and run in order against a game.
#include <iosfwd>
#include <string>

#include "engine/core/Game.h"

namespace engine::script {

/// Runs a script against an initialised game; returns the exit status: 0 at the end of
/// the script, 1 when an expect failed, 2 on a script error (a message naming the line
/// goes to `err`). The caller ends the game afterwards (game-end events).
int runScript(engine::Game& game, std::istream& in, const std::string& scriptName, std::ostream& out,
              std::ostream& err);

}  // namespace engine::script
