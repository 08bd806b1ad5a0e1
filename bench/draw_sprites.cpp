// Drawing N sprites a frame on the headless (software) renderer: through the engine's
// drawSprite, and as the same raw SDL calls, to show what the engine adds per call.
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

#include "engine/gfx/Renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::gfx;

constexpr int kSize = 40;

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

// One headless renderer and asset directory for the whole run.
struct Scene {
  Scene() {
    std::string pattern = (fs::temp_directory_path() / "fbbench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    const std::string png = (dir / "sGlow.png").string();
    writeGlow(png);
    std::ofstream(dir / "manifest.json")
        << R"({"sprites":[{"name":"sGlow","file":"sGlow.png","originX":20,"originY":20}]})";
    renderer = Renderer::createHeadless();
    if (!renderer || !renderer->loadAssets(dir.string())) {
      std::cerr << "bench: no headless renderer\n";
      std::exit(1);
    }
    glow = renderer->sprite("sGlow");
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
    renderer.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::unique_ptr<Renderer> renderer;
  SpriteId glow = kNoSprite;
  SDL_Texture* raw = nullptr;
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
    r.beginFrame();  // same target and clear as the engine's frames
    for (const Placement& p : at) {
      SDL_SetTextureColorMod(s.raw, p.tint.r, p.tint.g, p.tint.b);
      SDL_SetTextureAlphaMod(s.raw, static_cast<Uint8>(p.alpha * 255));
      const SDL_FRect dst{p.x - kSize / 2.0f, p.y - kSize / 2.0f, float(kSize), float(kSize)};
      if (angle == 0)
        SDL_RenderCopyF(sdl, s.raw, nullptr, &dst);
      else
        SDL_RenderCopyExF(sdl, s.raw, nullptr, &dst, -angle, nullptr, SDL_FLIP_NONE);
    }
    r.endFrame();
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

BENCHMARK(BM_EngineSprites)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlSprites)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineSpritesAdditive)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlSpritesAdditive)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineSpritesRotated)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlSpritesRotated)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineCachedText)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineLongLines)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
