#pragma once
// The window backend: a resizable SDL window with an accelerated renderer (software when
// there is none). Frames are drawn into the core's 1280x720 target and letterboxed.
#include <string>

#include "engine/gfx/RendererCore.h"

namespace engine::gfx {

class WindowRenderer final : public RendererCore {
 public:
  WindowRenderer();
  /// False (with a message on stderr) when no window or renderer can be opened.
  bool open(const std::string& title);

  void toggleFullscreen() override;
  void windowToView(int wx, int wy, float& vx, float& vy) const override;

 private:
  void present(SDL_Texture* frame) override;
};

}  // namespace engine::gfx
