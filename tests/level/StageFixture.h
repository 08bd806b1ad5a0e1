#pragma once
// A headless stage over a throw-away asset directory: plain PNG strips and a manifest
// with the stage's sprite sizes and physics conventions, and one stage room the test
// fills with boxes. Stage rules are tested apart from the generated art.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Game.h"

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Instances of the stage room after the controller, walls and fields: `"oBox",x,y` lines.
  struct Placed {
    std::string type;
    float x, y;
  };
  /// Starts the game in the stage room holding `boxes`.
  engine::Game& start(const std::vector<Placed>& boxes = {{"oBox", 600, 200}});
  void frames(int n);
  engine::Game& g() { return *game_; }

  /// Taps / presses / releases at a screen point in the next frame.
  void tap(float x, float y);
  void press(float x, float y);
  void release(float x, float y);

  /// The given frame of the run (frames run since the start).
  std::int64_t frame() const { return game_->frame(); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;

 private:
  void writeAssets();
  void writeRooms(const std::vector<Placed>& boxes);
};

/// Field x positions of the fixture's stage, in creation order; the fourth serves the ball at (512, 634).
inline constexpr float kFieldX[4] = {128, 384, 896, 640};
inline constexpr float kFieldY = 640;
