#pragma once
// A headless stage over the game's generated assets (sprites and their physics as the
// stages use them) with a test room of its own: level controller, progress record, walls
// and four fields, and the boxes a test places. The ball waits at (512, 634).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Game.h"

class BoxFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts the game in the test stage; extra room instances as {"type", x, y}.
  struct Placed {
    std::string type;
    float x, y;
  };
  engine::Game& start(const std::vector<Placed>& extra = {});
  void frames(int n);
  engine::Game& g() { return *game_; }

  template <class T>
  T* make(float x, float y, int depth = 0) {
    return game_->create<T>(x, y, depth);
  }
  engine::Object* make(const std::string& type, float x, float y, int depth = 0);
  /// Whether an instance made earlier still lives, asked by id: once freed, its pointer
  /// must not be touched.
  bool live(engine::InstanceId id) const { return game_->find(id) != nullptr; }

  /// Delivers ball contact to `box` in the physics phase of the next `n` frames.
  void touch(const engine::Object& box, int n = 1);
  /// Runs frames until `done` holds (at most `limit`); the number of frames run.
  template <class F>
  int runUntil(F&& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      game_->runFrame();
      if (done()) return i;
    }
    return -1;
  }
  /// Name of a sprite id ("" for none).
  std::string spriteName(engine::gfx::SpriteId id) const;
  int plays(const std::string& sound) const;

  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;

 private:
  void writeAssets(const std::vector<Placed>& extra);
};
