#pragma once
// The level map's view: moving the room camera, the raw pointer position a drag is
// measured in, and the sounds of the map gated by the preferences.
#include <string_view>

namespace frontend::map {

/// Map scroll limits of the camera (the map is 1020 px wider and 300 px taller than the view).
inline constexpr float kMaxCameraX = 1020, kMaxCameraY = 300;

/// True while the current room is the level map.
bool inMap();
/// Moves the current room's camera to (x, y).
void moveCamera(float x, float y);
/// Raw pointer position in device pixels; the view position headless, where the two agree.
float rawPointerX();
float rawPointerY();
/// Plays a sound effect (not looped) when sound effects are on.
void playEffect(std::string_view name, int priority);
/// Plays the map music (priority 0, not looped) when music is on.
void playMusic();

}  // namespace frontend::map
