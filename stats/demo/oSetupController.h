#pragma once
// The demo's setup step: re-seeds the generator and opens the start screen a frame later.
#include "engine/core/Object.h"

class oSetupController : public engine::Object {
  FB_OBJECT(oSetupController, engine::Object)
 public:
  void onCreate() override;
  void onTimer(int index) override;
};
