#pragma once
// The level controller: the stage's score, spare balls, bonus multiplier, ball speed
// limits, field capacities, background flash, HUD, end of stage and the screen glitch.
#include <array>

#include "engine/core/Object.h"
#include "level/GlitchPieces.h"

/// One per stage room; created before the energy fields, which read numFld and energyFld.
class oSys : public engine::Object {
  FB_OBJECT(oSys, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDestroy() override;
  void onDraw() override;
  void onKeyHeld(std::string_view key) override;
  void onKeyReleased(std::string_view key) override;
  static void describe(engine::FieldTable& t);

  /// Glitch pieces are numbered 1..kPieces-1 (index 0 unused).
  static constexpr int kPieces = level::glitch::kPieces;
  /// Timer that ends the screen glitch.
  static constexpr int kGlitchTimer = 0;
  static constexpr int kGlitchFrames = 30;

  int scr = 0;        ///< true score
  int scrF = 0;       ///< displayed score, chasing scr
  double xs = 1;      ///< score text scale, 1..1.5
  int blick = 0;      ///< 1 while the displayed score climbs
  int balsF = 2;      ///< spare balls
  double ballVl = 0.1;     ///< speed gained per wall or box contact frame
  double ballSpMax = 15;   ///< highest ball speed (px per frame)
  double ballSpMin = 8;    ///< lowest ball speed (px per frame)
  int bonusTick = 0;  ///< box contact frames since the last field contact
  int bonusX = 1;     ///< multiplier of a breaking box's points
  int numFld = 0;     ///< energy fields created so far
  std::array<double, 5> energyFld{3, 3, 3, 3, 3};  ///< capacity by field index
  int glitch = 0;     ///< screen glitch running
  int active = 0;     ///< capture requested this frame
  int ammount = kPieces;
  level::glitch::Pieces sprCustom = level::glitch::noPieces();  ///< captured pieces
  level::glitch::Offsets oldx{}, oldy{};                        ///< where each piece is drawn
  double alBack = 0;  ///< background flash alpha
  engine::gfx::Colour colBack = engine::gfx::colours::white;
  int xStar = 0, xStar2 = 0, xStar3 = 0;  ///< HUD stars at 200, 400, 600
  double progS = 0;   ///< progress bar scale, 0..0.5

 private:
  void chaseScore();
  void captureGlitch();
  void checkLose();
  void checkWin();
  void drawScore();
  void drawGlitch();
};
