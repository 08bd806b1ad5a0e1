#pragma once
// The offscreen backend: SDL's software renderer on a plain surface. Needs no display
// and no video driver, so it runs the same way on a build machine as on a desktop.
// Frames are rasterised only when looked at (see RendererCore.h); tests comparing the
// two ways ask for every frame.
#include "engine/gfx/RendererCore.h"

namespace engine::gfx {

class HeadlessRenderer final : public RendererCore {
 public:
  explicit HeadlessRenderer(Rasterise rasterise = Rasterise::WhenObserved);
  /// False (with a message on stderr) when the surface or renderer could not be made.
  bool open();

  void toggleFullscreen() override {}
  void windowToView(int wx, int wy, float& vx, float& vy) const override;

 private:
  // Nothing to show: the finished frame stays in the core as the previous frame.
  void present(SDL_Texture*) override {}
};

}  // namespace engine::gfx
