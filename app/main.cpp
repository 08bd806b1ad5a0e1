// fieldbreak: picks the platform backends from the command line and runs the game,
// in a window or headless under a script.
#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "app/WindowLoop.h"
#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/script/Script.h"

int main(int argc, char** argv) {
  app::Options opts;
  // Tests whether a status is present, not its value, so the 0 from --version also ends the
  // program here.
  if (auto status = app::parseOptions(argc, argv, opts)) return *status;

  engine::Game game(opts.game);
  std::string error;
  if (!game.init(error)) {
    std::cerr << "fieldbreak: " << error << "\n";
    return 2;
  }
  game.setAutoplay(opts.autoplay);

  int status = 0;
  // The smoke run is tested first, so it takes the window loop even when --headless is given too.
  if (!opts.windowSmoke.empty()) {
    app::runWindowLoop(game, 120);
    // The picture is taken after the loop but before shutdown, while the renderer is still in use.
    // A failed write becomes exit status 1.
    status = game.gfx().screenshot(opts.windowSmoke) ? 0 : 1;
  } else if (opts.game.headless) {
    if (opts.script.empty()) {
      std::cerr << "fieldbreak: --headless needs --script FILE (or - for standard input)\n";
      return 2;
    }
    if (opts.script == "-") {
      status = engine::script::runScript(game, std::cin, "-", std::cout, std::cerr);
    } else {
      std::ifstream in(opts.script);
      if (!in) {
        std::cerr << "fieldbreak: cannot open script " << opts.script << "\n";
        return 2;
      }
      status = engine::script::runScript(game, in, opts.script, std::cout, std::cerr);
    }
  } else {
    app::runWindowLoop(game);
  }
  game.shutdown();
  return status;
}
