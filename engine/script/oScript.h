#pragma once
// The caller instance of a scripted run's `call`: persistent, invisible, in no room
// file. What an operation leaves on it (Object::var) prints as oScript.NAME.
#include "engine/core/Game.h"
#include "engine/core/Object.h"

namespace engine::script {

class oScript : public Object {
  FB_OBJECT(oScript, Object)
 public:
  void onCreate() override;
};

/// The script's caller instance, created on first use (and again after a game restart).
Object& scriptCaller(Game& game);

}  // namespace engine::script
