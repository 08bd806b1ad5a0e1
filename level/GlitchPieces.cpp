/*
 * Keeps a set of small screen captures that callers own and pass in. Capturing replaces the whole
 * set, drawing only reads it, and a caller must release it before dropping the array, since the
 * slots hold bare sprite ids.
 */
#include "level/GlitchPieces.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"

namespace level::glitch {

namespace gfx = engine::gfx;

Pieces noPieces() {
  Pieces a;
  a.fill(gfx::kNoSprite);
  return a;
}

void capturePieces(Pieces& pieces, Offsets& oldx, Offsets& oldy) {
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  for (int i = 1; i < kPieces; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The margins leave room for the largest piece: in a room 1280 wide, x1 is at most 1024, and
    // 1024 + 256 just fits.
    const int x1 = rnd.irandom(0, g.room().width - 256);
    const int y1 = rnd.irandom(0, g.room().height - 64);
    const int w = rnd.irandom(4, 256);
    const int h = rnd.irandom(4, 64);
    g.setBackgroundFrame(0, 45);
    // Must precede the overwrite, which loses the only id of the old capture.
    if (pieces[k] != gfx::kNoSprite) g.gfx().releaseSprite(pieces[k]);
    pieces[k] = g.gfx().capture(x1, y1, w, h);
    oldx[k] = x1 + rnd.irandom(-16, 16);
    oldy[k] = y1 + rnd.irandom(-16, 16);
  }
}

void drawPieces(const Pieces& pieces, const Offsets& oldx, const Offsets& oldy, float x, float y) {
  engine::Game& g = engine::game();
  for (int i = 1; i < kPieces; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (pieces[k] != gfx::kNoSprite)
      g.gfx().drawSprite(pieces[k], 0, static_cast<float>(oldx[k]), static_cast<float>(oldy[k]));
  }
  engine::Random& rnd = g.random();
  const int frame = rnd.irandom(0, 3);
  const auto gx = static_cast<float>(x - rnd.real(0, 1280));
  const auto gy = static_cast<float>(y + rnd.real(0, 768));
  gfx::DrawParams p;
  p.xscale = p.yscale = static_cast<float>(1 + rnd.real(-0.5, 1));
  p.alpha = static_cast<float>(rnd.real(0, 0.1));
  g.gfx().drawSprite(g.spriteId("sGlitch"), frame, gx, gy, p);
}

void releasePieces(Pieces& pieces) {
  for (auto& piece : pieces) {
    if (piece != gfx::kNoSprite) engine::game().gfx().releaseSprite(piece);
    // Emptying the slot makes a second call harmless, as when a timer and onDestroy both release.
    piece = gfx::kNoSprite;
  }
}

}  // namespace level::glitch
