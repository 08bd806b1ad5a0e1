#pragma once
// The autoplayer: plays a stage in progress the way a person would, through the same
// pointer input as a finger. It taps above the ball to launch it toward a box, taps bonus
// pickups, and holds the field under the falling ball, letting go after the bounce. On a
// result screen or outside a stage it leaves the pointer alone. It is the engine's
// default autoplayer (`--autoplay`, `autoplay on`), and the title's attract mode later.
#include <cstdint>

#include "engine/core/Game.h"

class oBall;
class oCont;

namespace level {

/// One frame of play; called by the engine before the frame's input is sampled.
class Autoplayer {
 public:
  void operator()(engine::Game& g);

  /// Frames ahead of the ball's arrival at which the field is pressed.
  static constexpr float kLeadFrames = 6;
  /// Frames without a broken box after which a ball is given up (if a spare is left),
  /// so the next launch can aim afresh.
  static constexpr int kStallFrames = 2400;

 private:
  void press(engine::Game& g, float rx, float ry);
  void release(engine::Game& g);
  /// Lets go of a hold once doing so can no longer read as a tap.
  void letGo(engine::Game& g);
  bool launch(engine::Game& g, const oBall& ball);
  /// True when a launch `degrees` from straight up first meets a box that can break.
  bool flightHitsBreakable(engine::Game& g, const oBall& ball, float degrees) const;
  float gravity(engine::Game& g, const oBall& ball) const;
  bool tapBonus(engine::Game& g);
  void guard(engine::Game& g, const oBall& ball);
  /// Where the ball's centre will cross height `lineY`, bouncing off the side walls.
  float crossingX(engine::Game& g, const oBall& ball, float lineY) const;
  const oCont* fieldUnder(engine::Game& g, float px) const;
  void tap(engine::Game& g, float rx, float ry);

  bool holding_ = false;
  int holdFrames_ = 0;
  float holdX_ = 0, holdY_ = 0;  // screen
  std::uint64_t stage_ = 0;      // the level controller being played
  int boxesSeen_ = -1;
  int quietFrames_ = 0;
  bool givingUp_ = false;
  int launches_ = 0;
};

}  // namespace level
