// Logic and physics of one frame (no drawing) with boxes and their hazards:
//  * BM_BusiestStage: rmLvl15, the stage with the most boxes and hazards, played by the
//    autoplayer (restarted outside the timing whenever it ends);
//  * BM_StressRoom: the same frame of walls and fields holding 200 unbreakable boxes,
//    500 live lasers and 50 explosions, topped up outside the timing every frame.
// Box-hazard overlaps go through the physics broad phase, so the stress frame grows with
// boxes + hazards rather than their product. Medians over repetitions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Game.h"
#include "level/boxes/oBox.h"
#include "level/boxes/oBoxParent.h"
#include "level/hazards/oExp.h"
#include "level/hazards/oLaser.h"
#include "level/hazards/oLaserL.h"
#include "level/oBall.h"
#include "level/oSys.h"
#include "level/results/oLoseScore.h"
#include "level/results/oWinScore.h"

namespace {

constexpr const char* kBusiest = "rmLvl15";

class Run {
 public:
  Run() {
    dir_ = std::filesystem::temp_directory_path() / ("fb-bench-hazards-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::GameConfig cfg;
    cfg.headless = true;
    cfg.assetDir = FB_ASSET_DIR;
    cfg.dataDir = dir_.string();
    cfg.seed = 1;
    cfg.logPath = (dir_ / "log.txt").string();
    cfg.startRoom = kBusiest;
    game_ = std::make_unique<engine::Game>(cfg);
    std::string error;
    if (!game_->init(error)) throw std::runtime_error(error);
  }
  ~Run() {
    game_->shutdown();
    game_.reset();
    std::filesystem::remove_all(dir_);
  }
  engine::Game& game() { return *game_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};

bool stageOver(const engine::Game& g) { return g.exists<oWinScore>() || g.exists<oLoseScore>(); }

void BM_BusiestStage(benchmark::State& state) {
  Run run;
  engine::Game& g = run.game();
  g.setAutoplay(true);
  for (auto _ : state) {
    g.runLogicPhases();
    if (stageOver(g)) {
      state.PauseTiming();
      g.restartRoom();
      g.runFrame();
      state.ResumeTiming();
    }
  }
  state.counters["boxes"] = g.count<oBoxParent>();
}

constexpr int kBoxes = 200, kLasers = 500, kExplosions = 50;

void topUp(engine::Game& g) {
  engine::Random& rnd = g.random();
  // Beams from the left edge at any height: those crossing a box row are taken each frame.
  for (int n = g.count<oLaser>() + g.count<oLaserL>(); n < kLasers; ++n) {
    const auto y = static_cast<float>(rnd.real(60, 620));
    if (n % 2)
      g.create<oLaserL>(1150, y, 0);
    else
      g.create<oLaser>(90, y, 0);
  }
  for (int n = g.count<oExp>(); n < kExplosions; ++n) {
    auto* e = g.create<oExp>(static_cast<float>(rnd.real(150, 1130)), static_cast<float>(rnd.real(100, 500)), -2);
    e->sp = 0.01;  // 300 frames each
  }
  g.each<oBoxParent>([](oBoxParent& b) { b.hp = 1 << 30; });
}

void BM_StressRoom(benchmark::State& state) {
  Run run;
  engine::Game& g = run.game();
  g.destroyAll(oBoxParent::staticType());
  for (int i = 0; i < kBoxes; ++i) {
    const int col = i % 25, row = i / 25;
    g.create<oBox>(static_cast<float>(132 + col * 40), static_cast<float>(100 + row * 50));
  }
  if (oBall* ball = g.first<oBall>()) {
    ball->ballStart = 1;
    ball->setBodyActive(true);
    ball->setVelocity(6, -8);
  }
  g.runFrame();
  for (auto _ : state) {
    state.PauseTiming();
    topUp(g);
    if (oSys* sys = g.first<oSys>()) sys->balsF = 2;  // a lost ball changes nothing here
    state.ResumeTiming();
    g.runLogicPhases();
  }
  state.counters["boxes"] = g.count<oBoxParent>();
  state.counters["lasers"] = g.count<oLaser>() + g.count<oLaserL>();
  state.counters["explosions"] = g.count<oExp>();
}

}  // namespace

BENCHMARK(BM_BusiestStage)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StressRoom)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
