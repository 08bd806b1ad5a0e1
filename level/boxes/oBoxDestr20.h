#pragma once
// A fragment of the fragmenting box (20x20): worth exactly 1 point, broken by the shock,
// the ball (10-frame hit timer), lasers and explosions; removed without points when it
// leaves the room. It emerges silently.
#include "level/boxes/oBoxParent.h"

/// Own step and drawing; the hit timer's handler is the base's.
class oBoxDestr20 : public oBoxParent {
  FB_OBJECT(oBoxDestr20, oBoxParent)
  void onStep() override;
  void onLeaveRoom() override;

  static constexpr int kFragmentHitFrames = 10;
  static constexpr int kMaxShockSparks = 5;

 protected:
  Kind kind() const override;
  void contactResponse() override;
  int breakPoints() const override { return 1; }

 private:
  void stepShockHit();
};
