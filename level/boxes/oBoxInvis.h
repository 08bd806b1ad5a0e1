#pragma once
// The invisible box: three hit points, unseen until its first hit has been taken, half
// visible at two, fully visible at one. It never glows, and breaks without score sparks.
#include "level/boxes/oBoxParent.h"

/// Own step and drawing; the hit timer and the contact are the base's.
class oBoxInvis : public oBoxParent {
  FB_OBJECT(oBoxInvis, oBoxParent)
  void onStep() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  double alVis = 0;  ///< alpha of its body

 protected:
  Kind kind() const override;
};
