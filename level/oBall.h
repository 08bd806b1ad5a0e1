#pragma once
// The ball: launched by a tap, flown at its own speed, driving the score, the flashes
// and the loss of a ball when it leaves the room.
#include "engine/core/Object.h"

/// The stage's ball; its body is out of the simulation until the launch.
class oBall : public engine::Object {
  FB_OBJECT(oBall, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onContact(engine::Object& other) override;
  void onGlobalTap() override;
  void onLeaveRoom() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  /// Fade-in timer (one frame, restarted while fading in).
  static constexpr int kFadeTimer = 0;
  /// Box-contact timer: its expiry stops the glitch sounds.
  static constexpr int kBoxContactTimer = 1;
  static constexpr double kLaunchSpeed = 10;
  static constexpr float kNearBox = 30;

  int ballStart = 0;    ///< launched
  double ballSpF = 8;   ///< speed in px per frame; the velocity is rescaled to it
  double al = 0;        ///< alpha, rising to 1 while fading in
  int blick = 1;        ///< draws the jittering coloured copy
  engine::gfx::Colour col = engine::gfx::colours::white;  ///< colour of that copy
  int colR = 0;         ///< the pick behind col
  int dirt = 0;         ///< near a box: leaves a trail

 private:
  void startMusic();
  bool fadedIn() const;
  bool resultShown() const;
  void sparks();
  void glowFragments();
};
