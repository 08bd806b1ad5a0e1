#pragma once
// A floating text: grows in, holds for 40 frames, fades out over 100.
#include <string>

#include "engine/core/Object.h"

/// Floating text; the creator sets `txt` right after creating it.
class oText : public engine::Object {
  FB_OBJECT(oText, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  static constexpr int kHoldTimer = 0;
  static constexpr int kHoldFrames = 40;

  std::string txt;  ///< the text
  double xs = 0;    ///< drawn scale
  double al = 1;    ///< alpha of the shadow copy
  double al3 = 1;   ///< alpha of the light copy
  int go = 0;       ///< 1 once fading
};
