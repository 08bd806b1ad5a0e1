#pragma once
// An energy field: the player's paddle. Solid while the pointer is held over its band
// and it has energy; drains while solid, sputters when exhausted, recharges always.
#include "engine/core/Object.h"

/// One of the four fields along the bottom; the fourth created serves the ball.
class oCont : public engine::Object {
  FB_OBJECT(oCont, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onKeyReleased(std::string_view key) override;
  static void describe(engine::FieldTable& t);

  /// Width of the press span: the pointer's x must lie strictly between x and x + kSpan.
  static constexpr float kSpan = 255;
  static constexpr double kDrain = 0.05;
  static constexpr double kRecharge = 0.01;
  static constexpr double kExhausted = 0.2;

  int num = 0;         ///< index 0..3 in creation order
  double energy = 3;   ///< current energy, 0..capacity
  int rld = 1;         ///< recharging
  double alEnr = 1;    ///< alpha of the energy gauge

  /// The capacity energyFld[num] of the level controller (3 without one).
  double capacity() const;
  /// The gauge's strip frame: energy / capacity x 10, rounded down (0 empty, 10 full).
  int gaugeFrame() const;

 private:
  void press();
  void releaseAll();
  void sputter();
  void drawGauge();
};
