#include "engine/gfx/HeadlessRenderer.h"

#include <iostream>

namespace engine::gfx {

HeadlessRenderer::HeadlessRenderer(Rasterise rasterise) : RendererCore(0, rasterise) {}

bool HeadlessRenderer::open() {
  if (!librariesReady()) return false;
  // The software renderer needs a surface to stand on; drawing goes to the core's target textures.
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kViewWidth, kViewHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) {
    std::cerr << "fieldbreak: cannot create the offscreen surface: " << SDL_GetError() << "\n";
    return false;
  }
  // Nearest-pixel scaling: the software renderer's linear path is far slower.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  return attach(SDL_CreateSoftwareRenderer(canvas), nullptr, canvas);
}

void HeadlessRenderer::windowToView(int wx, int wy, float& vx, float& vy) const {
  vx = static_cast<float>(wx);
  vy = static_cast<float>(wy);
}

std::unique_ptr<Renderer> Renderer::createHeadless() {
  auto renderer = std::make_unique<HeadlessRenderer>();
  if (!renderer->open()) return nullptr;
  return renderer;
}

}  // namespace engine::gfx
