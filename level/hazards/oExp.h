#pragma once
// An explosion released by the exploding box: it grows by its own rate every frame and
// vanishes at scale 3. Boxes overlapping it take an explosion hit in every such frame.
#include "engine/core/Object.h"

/// Hit area: its sprite's outline at natural size, however large it is drawn.
class oExp : public engine::Object {
  FB_OBJECT(oExp, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  static constexpr double kEndScale = 3;

  double xs = 0;    ///< drawn scale
  double sp = 0;    ///< growth per frame, a random real in [0, 1)
  double al = 0.3;  ///< drawing alpha
};
