#pragma once
// The bonus-ball pickup: falls 2 px per frame; a tap gives a spare ball, falling out of
// the room takes one.
#include "engine/core/Object.h"

/// Stands where a room places it; nothing in play creates it.
class oBonus : public engine::Object {
  FB_OBJECT(oBonus, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  void onLeaveRoom() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  static constexpr float kFall = 2;
  static constexpr double kSweep = 0.05;

  double xs = 1;  ///< phase sweeping between 1 and -1
  int xsD = 0;    ///< sweep direction: 0 falling, 1 rising
  int im = 0;     ///< sprite frame shown

 private:
  void announce(const char* text, int balls);
};
