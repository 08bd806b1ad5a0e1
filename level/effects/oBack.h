#pragma once
// The glitch overlay of a stage: one random glitch patch per frame while the level
// controller's screen glitch runs.
#include "engine/core/Object.h"

/// Stands where a room places it, for the life of its room.
class oBack : public engine::Object {
  FB_OBJECT(oBack, engine::Object)
  void onCreate() override;
  void onDraw() override;
};
