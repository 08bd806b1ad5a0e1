#pragma once
// A headless game over a throw-away asset directory: a tiny sprite manifest and rooms
// written by the test itself, so core behaviour is tested without the game's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Game.h"
#include "support/HeadlessGame.h"

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::freshTestDir("fb-core");
    write("manifest.json", R"({"sprites":[],"sounds":[]})");
    write("rooms/order.json", R"(["rmA","rmB"])");
    write("rooms/rmA.json", roomA());
    write("rooms/rmB.json", R"({"name":"rmB","instances":[]})");
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dir_);
  }
  virtual std::string roomA() { return R"({"name":"rmA","instances":[]})"; }

  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  engine::Game& start() {
    game_.reset();
    game_ = testsupport::startGame(testsupport::headlessConfig(dir_, 7));
    return *game_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->runFrame();
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};
