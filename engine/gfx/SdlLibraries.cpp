/*
 * Starts the requested SDL subsystems and SDL_ttf on construction, then on destruction undoes just
 * the starts that succeeded, in reverse order, so the libraries' reference counts stay balanced.
 */
#include "engine/gfx/SdlLibraries.h"

#include <SDL2/SDL_ttf.h>

#include <iostream>

namespace engine::gfx {

SdlLibraries::SdlLibraries(Uint32 subsystems) : subsystems_(subsystems) {
  video_ = subsystems_ == 0 || SDL_InitSubSystem(subsystems_) == 0;
  if (!video_) std::cerr << "fieldbreak: cannot start SDL video: " << SDL_GetError() << "\n";
  ttf_ = TTF_Init() == 0;
  if (!ttf_) std::cerr << "fieldbreak: cannot start SDL_ttf: " << TTF_GetError() << "\n";
}

SdlLibraries::~SdlLibraries() {
  if (ttf_) TTF_Quit();
  if (video_ && subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
}

}  // namespace engine::gfx
