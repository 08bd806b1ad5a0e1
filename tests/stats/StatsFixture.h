#pragma once
// A headless game over a throw-away asset directory, with the statistics client pointed
// at a loopback service that records every request and answers canned bodies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "engine/core/Game.h"
#include "engine/net/Http.h"
#include "stats/oQuorvexController.h"

namespace stats_test {

// Credentials in their configured form: 40 letters and digits each.
inline const std::string kClientId = "C1ient1dC1ient1dC1ient1dC1ient1dC1ient1d";
inline const std::string kSecret = "S3cretS3cretS3cretS3cretS3cretS3cretS3cr";
inline const std::string kToken = "T0kenXyZ0123456789T0kenXyZ";
inline const std::string kTokenBody =
    R"({"access_token":")" + kToken + R"(","expires_in":3600,"token_type":"bearer"})";

}  // namespace stats_test

class StatsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("fb-stats-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "rooms");
    std::filesystem::create_directories(dir_ / "data");
    write("manifest.json", R"({"sprites":[],"sounds":[]})");
    write("rooms/order.json", R"(["rmA","rmB"])");
    write("rooms/rmA.json", R"({"name":"rmA","instances":[]})");
    write("rooms/rmB.json", R"({"name":"rmB","instances":[]})");
    server.answer("POST", "/oauth/access_token", {200, stats_test::kTokenBody});
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel, std::ios::binary) << text; }
  std::string read(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  /// Starts a game (a second call replaces the first, keeping the data directory).
  engine::Game& start(const std::string& clientId = stats_test::kClientId,
                      const std::string& secret = stats_test::kSecret) {
    engine::GameConfig cfg;
    cfg.headless = true;
    cfg.assetDir = dir_.string();
    cfg.dataDir = (dir_ / "data").string();
    cfg.seed = 1;
    cfg.logPath = logPath().string();
    cfg.settings["stats-url"] = server.url() + "/";
    cfg.settings["client-id"] = clientId;
    cfg.settings["client-secret"] = secret;
    game_.reset();
    game_ = std::make_unique<engine::Game>(cfg);
    std::string error;
    EXPECT_TRUE(game_->init(error)) << error;
    return *game_;
  }
  engine::Game& game() { return *game_; }

  /// Creates the controller with the identity's name already set.
  oQuorvexController& create(const std::string& ourName = "Ann") {
    if (!game_) start();
    game_->global("OurName") = ourName;
    return *game_->create<oQuorvexController>(0, 0);
  }
  /// A controller holding a token: the token timer fires, the token response arrives.
  oQuorvexController& ready(const std::string& ourName = "Ann") {
    auto& c = create(ourName);
    frames(1);
    deliver();
    EXPECT_EQ(c.qvAccessToken, stats_test::kToken);
    return c;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->runFrame();
  }
  /// Waits for the requests in flight, then runs the frame that delivers their completions.
  void deliver(int waitMs = 5000) {
    game_->http().waitIdle(waitMs);
    frames(1);
  }

  std::filesystem::path logPath() const { return dir_ / "log.txt"; }
  std::filesystem::path dataPath(const std::string& file) const { return dir_ / "data" / file; }
  std::vector<std::string> logLines() const {
    std::ifstream in(logPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  /// Marks the log's current end; linesSince() returns what came after it.
  std::size_t mark() const { return logLines().size(); }
  std::vector<std::string> linesSince(std::size_t from) const {
    auto all = logLines();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
  bool logged(const std::string& line) const {
    for (const auto& l : logLines())
      if (l == line) return true;
    return false;
  }

  std::string base() const { return server.url() + "/"; }

  LoopbackServer server;
  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};
