// The frame loop's own cost: a headless game whose room holds N idle instances (no
// sprite, no body), so what is measured is the phases walking the instance list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Game.h"

namespace {

/// Does nothing in any event: the loop's bookkeeping is all that runs.
class bIdle : public engine::Object {
  FB_OBJECT(bIdle, engine::Object)
};
FB_REGISTER(bIdle)

/// A headless game in an empty room of its own, over a throw-away asset directory.
std::unique_ptr<engine::Game> makeGame(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "rooms");
  std::ofstream(dir / "manifest.json") << R"({"sprites":[],"sounds":[]})";
  std::ofstream(dir / "rooms" / "order.json") << R"(["rmBench"])";
  std::ofstream(dir / "rooms" / "rmBench.json") << R"({"name":"rmBench","width":1280,"height":720,"instances":[]})";
  engine::GameConfig config;
  config.headless = true;
  config.assetDir = dir.string();
  config.dataDir = (dir / "data").string();
  config.seed = 1;
  config.logPath = (dir / "log.txt").string();
  auto game = std::make_unique<engine::Game>(config);
  std::string error;
  if (!game->init(error)) return nullptr;
  return game;
}

void BM_IdleInstances(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "fb-bench-frame-loop";
  std::filesystem::remove_all(dir);
  auto game = makeGame(dir);
  if (!game) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (int i = 0; i < state.range(0); ++i) game->create<bIdle>(float(i % 1280), float(i % 720), i % 7);
  game->runFrame();
  for (auto _ : state) game->runFrame();
  state.SetComplexityN(state.range(0));
  game->shutdown();
  game.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdleInstances)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
