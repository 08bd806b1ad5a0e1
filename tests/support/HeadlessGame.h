#pragma once
// What every game-level test fixture needs: a throw-away directory of its own and a
// headless game started over it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Game.h"

namespace testsupport {

/// temp/<prefix>-<pid>-<test name>, emptied, with rooms/ and data/ inside.
inline std::filesystem::path freshTestDir(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto dir = std::filesystem::temp_directory_path() /
                   (prefix + "-" + std::to_string(::getpid()) + "-" + (info ? info->name() : "none"));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "rooms");
  std::filesystem::create_directories(dir / "data");
  return dir;
}

/// A headless run over `dir`: its assets in dir, save files in dir/data, log in dir/log.txt.
inline engine::GameConfig headlessConfig(const std::filesystem::path& dir, std::uint64_t seed = 1) {
  engine::GameConfig cfg;
  cfg.headless = true;
  cfg.assetDir = dir.string();
  cfg.dataDir = (dir / "data").string();
  cfg.seed = seed;
  cfg.logPath = (dir / "log.txt").string();
  return cfg;
}

/// Starts a game; a failed start fails the test with its reason.
inline std::unique_ptr<engine::Game> startGame(const engine::GameConfig& cfg) {
  auto game = std::make_unique<engine::Game>(cfg);
  std::string error;
  EXPECT_TRUE(game->init(error)) << error;
  return game;
}

}  // namespace testsupport
