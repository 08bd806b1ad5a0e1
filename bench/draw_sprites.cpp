// Drawing N sprites a frame on the headless (software) renderer: through the engine's
// drawSprite, and as the same raw SDL calls, to show what the engine adds per call; and
// a stage-like frame on the renderer headless runs use, whose frames are rasterised only
// when looked at, against looking at every frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/HeadlessRenderer.h"
#include "engine/gfx/Renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::gfx;

constexpr int kSize = 40;
constexpr int kFieldW = 256, kFieldH = 32;

// A 256x32 energy band: white, alpha highest along its middle, like the fields' strips.
void writeField(const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kFieldW, kFieldH, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kFieldH; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    const auto a = static_cast<std::uint32_t>(255 * (1 - std::abs(y - kFieldH / 2.0 + 0.5) / (kFieldH / 2.0)));
    for (int x = 0; x < kFieldW; ++x) row[x] = (a << 24) | 0xFFFFFFu;
  }
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

// A 40x40 soft glow (white, alpha falling off from the centre), like the game's particles.
void writeGlow(const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x - kSize / 2.0 + 0.5, y - kSize / 2.0 + 0.5) / (kSize / 2.0);
      const auto a = static_cast<std::uint32_t>(255 * std::max(0.0, 1 - d));
      row[x] = (a << 24) | 0xFFFFFFu;
    }
  }
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

std::unique_ptr<Renderer> openHeadless(Rasterise rasterise, const fs::path& assets) {
  auto r = std::make_unique<HeadlessRenderer>(rasterise);
  if (!r->open() || !r->loadAssets(assets.string())) {
    std::cerr << "bench: no headless renderer\n";
    std::exit(1);
  }
  return r;
}

// Headless renderers and an asset directory for the whole run: one rasterising every
// frame (what the per-call benchmarks measure), one as headless runs have it.
struct Scene {
  Scene() {
    std::string pattern = (fs::temp_directory_path() / "fbbench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    const std::string png = (dir / "sGlow.png").string();
    writeGlow(png);
    writeField((dir / "sField.png").string());
    std::ofstream(dir / "manifest.json") << R"({"sprites":[{"name":"sGlow","file":"sGlow.png","originX":20,"originY":20},
        {"name":"sField","file":"sField.png"}]})";
    renderer = openHeadless(Rasterise::EveryFrame, dir);
    lazy = openHeadless(Rasterise::WhenObserved, dir);
    glow = renderer->sprite("sGlow");
    field = renderer->sprite("sField");
    rawTarget = SDL_CreateTexture(renderer->sdlRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kViewWidth, kViewHeight);
    // In the engine's texture format, so both sides run the same SDL blitters.
    SDL_Surface* loaded = IMG_Load(png.c_str());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    raw = SDL_CreateTextureFromSurface(renderer->sdlRenderer(), argb);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  }
  ~Scene() {
    SDL_DestroyTexture(raw);
    SDL_DestroyTexture(rawTarget);
    renderer.reset();
    lazy.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::unique_ptr<Renderer> renderer, lazy;
  SpriteId glow = kNoSprite, field = kNoSprite;  // the same ids in both renderers
  SDL_Texture* raw = nullptr;
  SDL_Texture* rawTarget = nullptr;  // the raw calls' own application surface
};

Scene& scene() {
  static Scene s;
  return s;
}

// Spread over the view, a tint and alpha per sprite, as a busy stage looks.
struct Placement {
  float x, y;
  Colour tint;
  float alpha;
};

std::vector<Placement> placements(int n) {
  std::vector<Placement> out;
  for (int i = 0; i < n; ++i)
    out.push_back({float((i * 97) % (kViewWidth - kSize)) + kSize / 2.0f, float((i * 53) % (kViewHeight - kSize)) + kSize / 2.0f,
                   Colour::hex(0xFF00FF - static_cast<std::uint32_t>(i % 7) * 0x220011), 0.5f + float(i % 5) / 10});
  return out;
}

void engineSprites(benchmark::State& state, Blend blend, float angle) {
  Scene& s = scene();
  Renderer& r = *s.renderer;
  const auto at = placements(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    r.beginFrame();
    r.setBlend(blend);
    for (const Placement& p : at) {
      DrawParams params;
      params.tint = p.tint;
      params.alpha = p.alpha;
      params.angle = angle;
      r.drawSprite(s.glow, 0, p.x, p.y, params);
    }
    r.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void rawSprites(benchmark::State& state, SDL_BlendMode blend, double angle) {
  Scene& s = scene();
  Renderer& r = *s.renderer;
  SDL_Renderer* sdl = r.sdlRenderer();
  const auto at = placements(static_cast<int>(state.range(0)));
  SDL_SetTextureBlendMode(s.raw, blend);
  for (auto _ : state) {
    // The same target size and clear as the engine's frames.
    SDL_SetRenderTarget(sdl, s.rawTarget);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const Placement& p : at) {
      SDL_SetTextureColorMod(s.raw, p.tint.r, p.tint.g, p.tint.b);
      SDL_SetTextureAlphaMod(s.raw, static_cast<Uint8>(p.alpha * 255));
      const SDL_FRect dst{p.x - kSize / 2.0f, p.y - kSize / 2.0f, float(kSize), float(kSize)};
      if (angle == 0)
        SDL_RenderCopyF(sdl, s.raw, nullptr, &dst);
      else
        SDL_RenderCopyExF(sdl, s.raw, nullptr, &dst, -angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(sdl);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineSprites(benchmark::State& state) { engineSprites(state, Blend::Normal, 0); }
void BM_RawSdlSprites(benchmark::State& state) { rawSprites(state, SDL_BLENDMODE_BLEND, 0); }
void BM_EngineSpritesAdditive(benchmark::State& state) { engineSprites(state, Blend::Additive, 0); }
void BM_RawSdlSpritesAdditive(benchmark::State& state) { rawSprites(state, SDL_BLENDMODE_ADD, 0); }
void BM_EngineSpritesRotated(benchmark::State& state) { engineSprites(state, Blend::Normal, 30); }
void BM_RawSdlSpritesRotated(benchmark::State& state) { rawSprites(state, SDL_BLENDMODE_BLEND, 30); }

// The score and HUD texts: the same strings every frame come from the text cache.
void BM_EngineCachedText(benchmark::State& state) {
  Renderer& r = *scene().renderer;
  for (auto _ : state) {
    r.beginFrame();
    for (int i = 0; i < state.range(0); ++i)
      r.drawText(Font::f1, "Счёт 12345", float(40 + (i % 10) * 120), float(40 + (i / 10) * 60), HAlign::Left,
                 VAlign::Top, 1, 1, 0, Corners::all(colours::yellow), 1);
    r.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Long slanted lines (laser beams) go as short segments, so their cost follows their area.
void BM_EngineLongLines(benchmark::State& state) {
  Renderer& r = *scene().renderer;
  for (auto _ : state) {
    r.beginFrame();
    for (int i = 0; i < state.range(0); ++i)
      r.drawLine(0, float(i * 7 % 720), 1279, float(719 - i * 7 % 720), 2, colours::red, colours::blue, 1);
    r.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A stage frame at its busiest: four energy fields of 36 additive 256x32 bands each,
// and 60 glowing sprites.
void fieldFrame(Renderer& r, SpriteId field, SpriteId glow, const std::vector<Placement>& at) {
  r.beginFrame();
  r.setBlend(Blend::Additive);
  for (int f = 0; f < 4; ++f)
    for (int c = 0; c < 36; ++c) {
      DrawParams p;
      p.alpha = 0.15f;
      r.drawSprite(field, 0, float(40 + f * 300 + c % 3), float(600 + c % 4), p);
    }
  r.setBlend(Blend::Normal);
  for (const Placement& p : at) {
    DrawParams params;
    params.tint = p.tint;
    params.alpha = p.alpha;
    r.drawSprite(glow, 0, p.x, p.y, params);
  }
  r.endFrame();
}

enum class Look { EveryFrameRasterised, Deferred, Observed };

// EveryFrameRasterised: the window's way. Deferred: headless, nobody looks. Observed:
// headless, and every frame is looked at (a one-pixel capture, as the screen glitch does).
void BM_FieldFrame(benchmark::State& state, Look look) {
  Scene& s = scene();
  Renderer& r = look == Look::EveryFrameRasterised ? *s.renderer : *s.lazy;
  const auto at = placements(60);
  for (auto _ : state) {
    fieldFrame(r, s.field, s.glow, at);
    if (look == Look::Observed) r.releaseSprite(r.capture(0, 0, 1, 1));
  }
  r.sdlRenderer();  // nothing left waiting for the next benchmark
}

BENCHMARK_CAPTURE(BM_FieldFrame, every_frame_rasterised, Look::EveryFrameRasterised)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FieldFrame, deferred, Look::Deferred)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FieldFrame, observed, Look::Observed)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_EngineSprites)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlSprites)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineSpritesAdditive)->Arg(60)->Arg(600)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlSpritesAdditive)->Arg(60)->Arg(600)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineSpritesRotated)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlSpritesRotated)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineCachedText)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineLongLines)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
