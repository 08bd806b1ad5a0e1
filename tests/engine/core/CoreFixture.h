#pragma once
// A headless game over a throw-away asset directory: a tiny sprite manifest and rooms
// written by the test itself, so core behaviour is tested without the game's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Game.h"

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("fb-core-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "rooms");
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
    engine::GameConfig cfg;
    cfg.headless = true;
    cfg.assetDir = dir_.string();
    cfg.dataDir = (dir_ / "data").string();
    cfg.seed = 7;
    cfg.logPath = (dir_ / "log.txt").string();
    game_.reset();
    game_ = std::make_unique<engine::Game>(cfg);
    std::string error;
    EXPECT_TRUE(game_->init(error)) << error;
    return *game_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->runFrame();
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};
