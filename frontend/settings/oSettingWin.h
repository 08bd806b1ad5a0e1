#pragma once
// The settings window of the level map: unfolds with a glow wipe and holds the sound and
// music toggles and its close button.
#include "engine/core/Object.h"
#include "frontend/settings/GlowWipe.h"

class oSettingWin : public engine::Object, public frontend::settings::GlowWipe {
  FB_OBJECT(oSettingWin, engine::Object)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t) { frontend::settings::describeGlowWipe<oSettingWin>(t); }
};
