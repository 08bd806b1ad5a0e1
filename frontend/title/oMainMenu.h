#pragma once
// The title screen: a staged intro in glitch bursts (credit, logo, pulsing prompt), the
// tap that signs the player in to the statistics client, and the outro to the level map.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "level/GlitchPieces.h"

class oMainMenu : public engine::Object {
  FB_OBJECT(oMainMenu, engine::Object)
 public:
  // Timers.
  static constexpr int kGlitchTimer = 0;  ///< ends the screen glitch
  static constexpr int kBurstTimer = 1;   ///< next glitch burst
  static constexpr int kFlagsTimer = 2;   ///< clears the glitch flags after a burst
  static constexpr int kStreakTimer = 3;  ///< next streak
  static constexpr int kHoldTimer = 4;    ///< outro hold, then the final fade
  static constexpr int kLeaveTimer = 5;   ///< leaves for the level map
  static constexpr int kGlitchFrames = 30;
  static constexpr int kFlagsFrames = 20;
  static constexpr int kHoldFrames = 300;
  static constexpr int kLeaveFrames = 200;
  static constexpr int kStreakDepth = -50;
  static constexpr int kTapStreaks = 10;
  static constexpr int kPieces = level::glitch::kPieces;
  static constexpr int kLastStage = 3;
  static constexpr double kGrungeMax = 0.7;

  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onTimer(int index) override;
  void onGlobalTap() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  int start = 0;   ///< intro stage 0..3, one step per burst
  double al = 0;   ///< credit, version text and status icons
  double al2 = 0;  ///< logo
  double al3 = 0;  ///< prompt
  int alD = 1;     ///< prompt pulse: 1 rising, 0 falling
  double al4 = 0;  ///< menu background
  double al5 = 0;  ///< white logo and welcome line
  double al6 = 0;  ///< grunge layer, at most 0.7
  int tap = 0;     ///< a tap has been accepted
  int goRoom = 0;  ///< the final fade has begun
  int r = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0;  ///< glitch flags of the six glitching texts
  int glitch = 0;   ///< screen glitch running
  int active = 0;   ///< capture requested this frame
  int ammount = kPieces;
  level::glitch::Pieces sprCustom = level::glitch::noPieces();  ///< captured pieces, 1..19
  level::glitch::Offsets oldx{}, oldy{};  ///< where each piece is drawn
  double vrs = 0;      ///< save version of this build, from the boot object
  double vrsFile = 0;  ///< save version found at start-up, from the boot object
  std::string txt;     ///< welcome text
  std::string txt2;    ///< prompt

  /// True when a tap is accepted now: from stage 3, or at once on a later run with a current save.
  bool tapAccepted() const;

 private:
  void burst();
  void spawnStreak(int xMin, int xMax);
  void fade();
  void captureGlitch();
  void signIn();
  void drawCredit();
  void drawPrompt();
  void drawStatus();
};
