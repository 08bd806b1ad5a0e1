#pragma once
// The windowed run: SDL events into input, one game frame every 1/60 s.
#include <string>

#include "engine/core/Game.h"

namespace app {

/// Runs until the window closes or the game ends. With `smokeFrames` > 0, stops after
/// that many frames (the smoke test).
void runWindowLoop(engine::Game& game, int smokeFrames = 0);

}  // namespace app
