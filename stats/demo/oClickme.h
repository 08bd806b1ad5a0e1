#pragma once
// A click target of the click game: worth 10 points when hit, gone after one second.
#include "engine/core/Object.h"

class oClickme : public engine::Object {
  FB_OBJECT(oClickme, engine::Object)
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onTap() override;
};
