#pragma once
// SDL subsystems and SDL_ttf, held for a renderer's lifetime. Both are reference-counted
// by SDL, so several renderers (tests, benchmarks) may live side by side.
#include <SDL2/SDL.h>

namespace engine::gfx {

class SdlLibraries {
 public:
  /// `subsystems` 0 initialises no SDL subsystem (a software surface needs none).
  explicit SdlLibraries(Uint32 subsystems);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  bool ready() const { return video_ && ttf_; }

 private:
  Uint32 subsystems_;
  bool video_ = false, ttf_ = false;
};

}  // namespace engine::gfx
