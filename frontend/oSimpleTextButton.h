#pragma once
// The confirm button of rmLogin: saves the typed name and goes on to the title.
#include "engine/core/Object.h"

class oSimpleTextButton : public engine::Object {
  FB_OBJECT(oSimpleTextButton, engine::Object)
 public:
  void onCreate() override;
  void onTap() override;
};
