/*
 * Supplies the instance that operations run as, reusing the first existing one before creating
 * another at (0, 0).
 */
#include "engine/script/oScript.h"

namespace engine::script {

FB_REGISTER(oScript)

void oScript::onCreate() {
  persistent = true;
  visible = false;
}

Object& scriptCaller(Game& game) {
  if (Object* existing = game.first(oScript::staticType())) return *existing;
  return *game.create(oScript::staticType(), 0, 0);
}

}  // namespace engine::script
