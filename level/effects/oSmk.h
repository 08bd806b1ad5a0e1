#pragma once
// Smoke of an exhausted field: rises slowly and fades by 0.01 per frame.
#include "engine/core/Object.h"
#include "level/effects/Drift.h"

/// A puff of smoke at either end of an exhausted field.
class oSmk : public engine::Object {
  FB_OBJECT(oSmk, engine::Object)
  void onCreate() override;
  void onStep() override;
  static void describe(engine::FieldTable& t);

  static constexpr double kFade = 0.01;

  double al = 0;  ///< alpha
  double sp = 0;  ///< speed
  level::Drift drift;
};
