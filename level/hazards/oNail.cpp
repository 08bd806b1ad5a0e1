/*
 * Builds a half-size sprite on a static body with an empty shape, which joints can be pinned to.
 */
#include "level/hazards/oNail.h"

#include "engine/core/Game.h"

FB_REGISTER(oNail)

void oNail::onCreate() {
  sprite = engine::game().spriteId("sNail");
  imageSpeed = 0;
  xscale = yscale = 0.5f;
  engine::gfx::CollisionShape none;
  none.kind = engine::gfx::ShapeKind::None;
  engine::gfx::PhysicsSettings pin;
  pin.type = "static";
  usePhysicsShape(none, pin, true);
}
