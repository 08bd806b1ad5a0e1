#include "engine/gfx/WindowRenderer.h"

#include <iostream>

#include "engine/gfx/Letterbox.h"

namespace engine::gfx {

// A window shows every frame, so every frame is rasterised as it ends.
WindowRenderer::WindowRenderer() : RendererCore(SDL_INIT_VIDEO, Rasterise::EveryFrame) {}

bool WindowRenderer::open(const std::string& title) {
  if (!librariesReady()) return false;
  SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewWidth,
                                     kViewHeight, SDL_WINDOW_RESIZABLE);
  if (!win) {
    std::cerr << "fieldbreak: cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  SDL_SetWindowMinimumSize(win, kViewWidth / 4, kViewHeight / 4);
  // Smooth scaling of sprites and of the letterboxed frame.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The frame loop paces itself, so no vsync (it would double the wait).
  SDL_Renderer* sdl = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!sdl) sdl = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!sdl) {
    // attach() reports the failure; the window still has to go.
    SDL_DestroyWindow(win);
    win = nullptr;
  }
  return attach(sdl, win, nullptr);
}

void WindowRenderer::present(SDL_Texture* frame) {
  SDL_Renderer* sdl = sdlRenderer();
  int w = 0, h = 0;
  SDL_SetRenderTarget(sdl, nullptr);
  if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0) SDL_GetWindowSize(window(), &w, &h);
  clearBlack();
  const SDL_Rect box = letterbox(w, h);
  SDL_RenderCopy(sdl, frame, nullptr, &box);
  SDL_RenderPresent(sdl);
}

void WindowRenderer::toggleFullscreen() {
  SDL_Window* win = window();
  const bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    std::cerr << "fieldbreak: cannot switch fullscreen: " << SDL_GetError() << "\n";
}

void WindowRenderer::windowToView(int wx, int wy, float& vx, float& vy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window(), &w, &h);
  outputToView(w, h, wx, wy, vx, vy);
}

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title) {
  auto renderer = std::make_unique<WindowRenderer>();
  if (!renderer->open(title)) return nullptr;
  return renderer;
}

}  // namespace engine::gfx
