/*
 * Builds a glowing beam from overlapping additive lines, one per ring direction, and then restores
 * normal blending.
 */
#include "level/hazards/Beam.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "level/Stage.h"

namespace level {

void drawBeam(float x, float y, float direction) {
  namespace gfx = engine::gfx;
  gfx::Renderer& r = engine::game().gfx();
  r.setBlend(gfx::Blend::Additive);
  for (const Direction& d : ring()) {
    // The whole line shifts with its start, so the far ends spread by the same 3 px.
    const auto sx = x + static_cast<float>(kBeamStart * d.cos);
    const auto sy = y - static_cast<float>(kBeamStart * d.sin);
    r.drawLine(sx, sy, sx + direction * kBeamReach, sy, 1, gfx::colours::red, gfx::colours::blue, 1);
  }
  r.setBlend(gfx::Blend::Normal);
}

}  // namespace level
