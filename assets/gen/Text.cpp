/*
 * Renders UTF-8 lettering through SDL_ttf into canvases and draws it centred on a target. Opened
 * fonts are cached by face and size and stay open until shutdownText. One mutex covers both the
 * cache and the rendering, while initText takes no lock and so belongs before any painter thread
 * starts.
 */
#include "Text.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace assetgen {
namespace {

// SDL_ttf is not thread-safe; painters run on several threads.
std::mutex& textMutex() {
  static std::mutex m;
  return m;
}

const char* fontPath(Face face) {
  switch (face) {
    case Face::SansBold:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Face::Mono:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    case Face::Sans:
      break;
  }
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::map<std::pair<Face, int>, TTF_Font*>& fontCache() {
  static std::map<std::pair<Face, int>, TTF_Font*> cache;
  return cache;
}

// The caller must hold textMutex. A failed open is cached as null too, so it is reported once per
// face and size and not retried.
TTF_Font* font(Face face, int size) {
  auto& cache = fontCache();
  const auto key = std::make_pair(face, size);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath(face), size);
  if (!f) std::fprintf(stderr, "fb_assetgen: cannot open %s: %s\n", fontPath(face), TTF_GetError());
  cache[key] = f;
  return f;
}

}  // namespace

bool initText() { return TTF_WasInit() || TTF_Init() == 0; }

void shutdownText() {
  const std::lock_guard<std::mutex> lock(textMutex());
  // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (auto& [key, f] : fontCache())
    if (f) TTF_CloseFont(f);
  fontCache().clear();
  if (TTF_WasInit()) TTF_Quit();
}

Canvas renderText(const std::string& utf8, Face face, int pointSize) {
  const std::lock_guard<std::mutex> lock(textMutex());
  TTF_Font* f = font(face, pointSize);
  if (!f) return {};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Canvas out(rgba->w, rgba->h);
  const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are stepped by pitch because they may be padded; byte 3 of each RGBA32 pixel is
      // alpha. Storing it in all four channels gives white premultiplied by its coverage.
      const float a = bytes[static_cast<size_t>(y) * rgba->pitch + static_cast<size_t>(x) * 4 + 3] / 255.0f;
      out.at(x, y) = {a, a, a, a};
    }
  SDL_FreeSurface(rgba);
  return out;
}

bool drawTextCentred(Canvas& dst, const std::string& utf8, Face face, int pointSize, float cx, float cy, Col c,
                     Blend mode) {
  // renderText takes and releases the lock itself, so the drawing below runs unlocked; holding the
  // mutex here would deadlock.
  const Canvas text = renderText(utf8, face, pointSize);
  if (text.width() == 0) return false;
  dst.draw(text, static_cast<int>(std::lround(cx - text.width() / 2.0f)),
           static_cast<int>(std::lround(cy - text.height() / 2.0f)), mode, c.a, c);
  return true;
}

}  // namespace assetgen
