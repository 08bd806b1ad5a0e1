#pragma once
// The strong box: never damaged, never broken. The ball bounces off it and it flashes for
// 10 frames; lasers and explosions pass it by.
#include "level/boxes/oBoxParent.h"

/// Own step and drawing; its hit timer is never started.
class oBoxStrong : public oBoxParent {
  FB_OBJECT(oBoxStrong, oBoxParent)
  void onStep() override;
  void onTimer(int index) override;
  void onDraw() override;

  /// Its flash timer.
  static constexpr int kFlashTimer = 1;
  static constexpr int kFlashFrames = 10;

 protected:
  Kind kind() const override;
  void contactResponse() override;
};
