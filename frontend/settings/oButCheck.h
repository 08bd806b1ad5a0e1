#pragma once
// A toggle of the settings window: shows and flips one preference, "snd" or "msc",
// writing it to the save at once.
#include <string>

#include "engine/core/Object.h"
#include "frontend/settings/GlowWipe.h"

class oButCheck : public engine::Object, public frontend::settings::GlowWipe {
  FB_OBJECT(oButCheck, engine::Object)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onTap() override;
  void onTimer(int index) override;
  static void describe(engine::FieldTable& t);

  static constexpr int kReadTimer = 0, kReadFrames = 5;
  std::string s;  ///< the preference it controls: "snd" or "msc"
  int on = -1;    ///< shown state: 0 on, 1 off; -1 until read

  /// "Sound" or "Music".
  std::string caption() const;
};
