/*
 * Thin access to the engine's room, camera, pointer and sound for the map objects. The two sound
 * calls ask the preferences each time, so switching sound off blocks later starts but does not
 * stop a sound already playing.
 */
#include "frontend/map/MapView.h"

#include "engine/core/Game.h"
#include "engine/input/Input.h"
#include "frontend/Prefs.h"

namespace frontend::map {

bool inMap() { return engine::game().room().name == "SelLevel"; }

void moveCamera(float x, float y) { engine::game().setCamera(x, y); }

float rawPointerX() { return engine::game().input().rawX(); }
float rawPointerY() { return engine::game().input().rawY(); }

void playEffect(std::string_view name, int priority) {
  if (soundOn()) engine::game().playSound(name, priority, false);
}

void playMusic() {
  if (musicOn()) engine::game().playSound("sndMusic", 0, false);
}

}  // namespace frontend::map
