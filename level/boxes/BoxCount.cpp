/*
 * Compares live instance counts: 5 boxes with 2 strong give true, 2 with 2 give false.
 */
#include "level/boxes/BoxCount.h"

#include "engine/core/Game.h"
#include "level/boxes/oBoxStrong.h"

namespace level {

bool boxesLeft() {
  const engine::Game& g = engine::game();
  return g.count<oBoxParent>() > g.count<oBoxStrong>();
}

}  // namespace level
