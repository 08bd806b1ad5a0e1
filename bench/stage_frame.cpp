// One frame of a stage at its busiest: N glowing boxes, four solid fields, a ball flying
// at full speed among them and the effects it leaves. Times (a) logic and physics
// without drawing, (b) the engine's draw phase, and beside it the same draw list issued
// as raw SDL calls. Run with SDL_VIDEODRIVER=dummy (headless), or under Xvfb with
// FB_BENCH_WINDOW=1 for the window renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "level/boxes/oBox.h"
#include "level/effects/oBah.h"
#include "level/effects/oDrt.h"
#include "level/effects/oIskr.h"
#include "level/effects/oScrs.h"
#include "level/effects/oSmk.h"
#include "level/oBall.h"
#include "level/oCont.h"
#include "level/oSys.h"
#include "level/oWall.h"
#include "level/oWallU.h"

namespace {

/// A stage built from rmLvl1: its boxes replaced by `boxes` unbreakable ones in a grid,
/// and a floor under the fields so the ball stays in play for every iteration.
class Stage {
 public:
  explicit Stage(int boxes) {
    dir_ = std::filesystem::temp_directory_path() / ("fb-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::GameConfig cfg;
    // FB_BENCH_WINDOW=1 (under Xvfb) times the window renderer instead of the offscreen one.
    const char* window = std::getenv("FB_BENCH_WINDOW");
    cfg.headless = !(window && std::string(window) == "1");
    cfg.assetDir = FB_ASSET_DIR;
    cfg.dataDir = dir_.string();
    cfg.seed = 1;
    cfg.logPath = (dir_ / "log.txt").string();
    game_ = std::make_unique<engine::Game>(cfg);
    std::string error;
    if (!game_->init(error)) throw std::runtime_error(error);
    game_->gotoRoom("rmLvl1");
    game_->runFrame();
    game_->destroyAll(oBox::staticType());
    // 30 columns across the play area, rows 25 px apart (600 boxes overlap a little).
    for (int i = 0; i < boxes; ++i) {
      const int col = i % 30, row = i / 30;
      oBox* b = game_->create<oBox>(static_cast<float>(40 + col * 40), static_cast<float>(90 + row * (boxes > 60 ? 22 : 40)));
      b->hp = 1 << 30;
    }
    game_->create<oWallU>(0, 700, 0);
    for (int i = 0; i < 120; ++i) keepBusy(), game_->runFrame();  // effects reach a steady state
  }
  ~Stage() {
    game_->shutdown();
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// Every box glowing, every field solid and full, the ball launched at full speed.
  void keepBusy() {
    engine::Game& g = *game_;
    g.each<oBoxParent>([](oBoxParent& b) {
      b.emerg = 0;
      b.al2 = 0.8;
    });
    g.each<oCont>([](oCont& f) {
      f.energy = 3;
      f.setBodyActive(true);
    });
    if (oBall* ball = g.first<oBall>(); ball && !ball->ballStart) {
      ball->ballStart = 1;
      ball->setBodyActive(true);
      ball->setVelocity(9, -12);
    }
    if (oBall* ball = g.first<oBall>()) ball->ballSpF = 15;
  }

  engine::Game& game() { return *game_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};

void BM_StageLogic(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    stage.keepBusy();
    stage.game().runLogicPhases();
  }
  state.counters["instances"] = stage.game().count(engine::Object::staticType());
}

void BM_StageDraw(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    stage.keepBusy();
    stage.game().runLogicPhases();
    state.ResumeTiming();
    stage.game().runDrawPhase();
    // A headless frame is only recorded until something reads it; asking for the SDL
    // renderer rasterises it, so the pixels are timed too.
    benchmark::DoNotOptimize(stage.game().gfx().sdlRenderer());
  }
  state.counters["instances"] = stage.game().count(engine::Object::staticType());
}

/// The stage's draw list as plain SDL calls on the same renderer: the same sprites,
/// copies, blend modes, tints and alphas per object as the objects' draw events
/// (text excluded: the HUD score is the only text of a busy frame).
class RawList {
 public:
  explicit RawList(SDL_Renderer* r) : r_(r) {
    std::ifstream in(std::string(FB_ASSET_DIR) + "/manifest.json");
    const engine::Json manifest = engine::Json::parse(in);
    for (const auto& s : manifest["sprites"]) {
      Tex t;
      t.tex = IMG_LoadTexture(r, (std::string(FB_ASSET_DIR) + "/" + s["file"].get<std::string>()).c_str());
      t.w = s["width"].get<int>();
      t.h = s["height"].get<int>();
      t.ox = s["originX"].get<float>();
      t.oy = s["originY"].get<float>();
      tex_[s["name"].get<std::string>()] = t;
    }
    target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1280, 720);
  }
  ~RawList() {
    for (auto& [name, t] : tex_) SDL_DestroyTexture(t.tex);
    SDL_DestroyTexture(target_);
  }

  void draw(engine::Game& g) {
    SDL_SetRenderTarget(r_, target_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    copy("bgStage1", 0, 0, 0, 1, 1, 1, SDL_BLENDMODE_BLEND);
    order_.clear();
    for (engine::Object* o : g.instancesOf(engine::Object::staticType()))
      if (o->alive()) order_.push_back(o);
    std::stable_sort(order_.begin(), order_.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
    for (engine::Object* o : order_) drawObject(*o);
    // Shown as the engine shows a frame, so both sides wait for the same GPU work.
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderClear(r_);
    SDL_RenderCopy(r_, target_, nullptr, nullptr);
    SDL_RenderPresent(r_);
  }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    float ox = 0, oy = 0;
  };

  void copy(const char* name, int frame, float x, float y, float sx, float sy, float alpha, SDL_BlendMode mode,
            double angle = 0) {
    Tex& t = tex_[name];
    if (!t.tex || alpha <= 0) return;
    const SDL_Rect src{frame * t.w, 0, t.w, t.h};
    const SDL_FRect dst{x - t.ox * sx, y - t.oy * sy, t.w * sx, t.h * sy};
    const SDL_FPoint centre{t.ox * sx, t.oy * sy};
    SDL_SetTextureBlendMode(t.tex, mode);
    SDL_SetTextureAlphaMod(t.tex, static_cast<Uint8>(std::min(alpha, 1.0f) * 255));
    if (angle == 0)
      SDL_RenderCopyF(r_, t.tex, &src, &dst);
    else
      SDL_RenderCopyExF(r_, t.tex, &src, &dst, -angle, &centre, SDL_FLIP_NONE);
  }

  void ring(const char* name, int frame, float x, float y, float r, float alpha) {
    for (int c = 0; c < 360; c += 10) {
      const double rad = c * std::numbers::pi / 180;
      copy(name, frame, x + static_cast<float>(r * std::cos(rad)), y - static_cast<float>(r * std::sin(rad)), 1, 1,
           alpha, SDL_BLENDMODE_ADD);
    }
  }

  void drawObject(engine::Object& o) {
    if (o.is<oBoxParent>()) {
      copy("sBox", 0, o.x, o.y, 1, 1, 1, SDL_BLENDMODE_BLEND);
      ring("sBox", 0, o.x, o.y, 1.5f, 0.3f);
    } else if (o.is<oCont>()) {
      copy("sprite4", 0, o.x, o.y, 1, 1, 1, SDL_BLENDMODE_BLEND);
      for (int c = 0; c < 36; ++c) copy("sBit", 4, o.x + 2, o.y + 2, 1, 1, 0.15f, SDL_BLENDMODE_ADD);
      copy("sBit", 4, o.x, o.y, 1, 1, 0.75f, SDL_BLENDMODE_BLEND);
      copy("sBit", 4, o.x, o.y, 1, 1.05f, 1, SDL_BLENDMODE_BLEND);
      copy("sBit", 4, o.x, o.y, 1, 1.05f, 1, SDL_BLENDMODE_BLEND);
      for (int k = 0; k < 3; ++k) copy("sEnergy", 10, o.x + 10, o.y + 32 + 16 * k, 1, 1 + k % 2, 0.2f, SDL_BLENDMODE_BLEND);
    } else if (o.is<oBall>()) {
      copy("sBall", 0, o.x, o.y, 1, 1, 1, SDL_BLENDMODE_BLEND);
      copy("sBall", 0, o.x + 1, o.y + 1, 1.1f, 1.1f, 1, SDL_BLENDMODE_BLEND);
    } else if (o.is<oWall>()) {
      copy(o.is<oWallU>() ? "sWallU" : "sWallL", 0, o.x, o.y, 1, 1, 0.3f, SDL_BLENDMODE_BLEND);
    } else if (o.is<oSys>()) {
      copy("sBack", 0, 0, 0, 1, 1, 0.1f, SDL_BLENDMODE_BLEND);
      copy("sBalsF", 2, o.x - 1200, o.y + 20, 1, 1, 1, SDL_BLENDMODE_BLEND);
      copy("sProgStar", 0, 300, 30, 0.2f, 1, 0.5f, SDL_BLENDMODE_BLEND);
      for (float sx : {500.0f, 730.0f, 930.0f}) copy("sStars", 0, sx, 20, 0.2f, 0.2f, 1, SDL_BLENDMODE_BLEND);
    } else if (o.is<oIskr>()) {
      copy("sIskr", 0, o.x, o.y, 0.6f, 0.6f, 0.5f, SDL_BLENDMODE_BLEND, o.angle);
    } else if (o.is<oDrt>()) {
      copy("sDrt", 0, o.x, o.y, 1, 1, o.alpha, SDL_BLENDMODE_BLEND);
    } else if (o.is<oBah>()) {
      copy("sBah", static_cast<int>(o.frame), o.x, o.y, 1, 1, 1, SDL_BLENDMODE_BLEND);
    } else if (o.is<oScrs>()) {
      copy("sScrs", 0, o.x, o.y, 0.4f, 0.4f, 0.5f, SDL_BLENDMODE_BLEND);
    } else if (o.is<oSmk>()) {
      copy("sSmk", 0, o.x, o.y, 1, 1, o.alpha, SDL_BLENDMODE_BLEND);
    }
  }

  SDL_Renderer* r_;
  SDL_Texture* target_ = nullptr;
  std::map<std::string, Tex> tex_;
  std::vector<engine::Object*> order_;
};

void BM_StageRawSdl(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  RawList raw(stage.game().gfx().sdlRenderer());
  for (auto _ : state) {
    state.PauseTiming();
    stage.keepBusy();
    stage.game().runLogicPhases();
    state.ResumeTiming();
    raw.draw(stage.game());
  }
}

}  // namespace

BENCHMARK(BM_StageLogic)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageDraw)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageRawSdl)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
