#pragma once
// A headless game over throw-away rooms that hold only the front end's objects (boot,
// identity, name entry, level-map controller) and empty stage rooms, with its own data
// directory, so the save file can be prepared before start-up and read back after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Game.h"
#include "support/HeadlessGame.h"
#include "engine/input/Input.h"
#include "engine/storage/IniFile.h"

class FrontendFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::freshTestDir("fb-frontend");
    write("manifest.json", R"({"sprites":[],"sounds":[]})");
    std::string order = R"(["rmDebug","rmLogin","mainRoom","SelLevel")";
    room("rmDebug", R"({"type":"oDebug"},{"type":"oLoginServ"})");
    room("rmLogin", R"({"type":"oTextBox","x":640,"y":300},{"type":"oSimpleTextButton","x":640,"y":450})");
    room("mainRoom", "");
    room("SelLevel", R"({"type":"oContSel"})");
    for (int i = 1; i <= 15; ++i) {
      room("rmLvl" + std::to_string(i), "");
      order += ",\"rmLvl" + std::to_string(i) + "\"";
    }
    write("rooms/order.json", order + "]");
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  void write(const std::string& rel, const std::string& text) {
    std::ofstream(dir_ / rel, std::ios::binary) << text;
  }
  void room(const std::string& name, const std::string& instances) {
    write("rooms/" + name + ".json", R"({"name":")" + name + R"(","instances":[)" + instances + "]}");
  }
  std::string savePath() const { return (dir_ / "data" / "game.sav").string(); }
  void writeSave(const std::string& bytes) { write("data/game.sav", bytes); }
  std::string saveText() const {
    std::ifstream in(savePath(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /// True when the save holds exactly one key, perf/ver = 0.31, as a new save does.
  bool saveHoldsOnlyTheVersion() const {
    const std::string text = saveText();
    int keys = 0, sections = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.find('=') != std::string::npos) ++keys;
      if (!line.empty() && line[0] == '[') ++sections;
    }
    engine::storage::IniFile ini(savePath());
    return keys == 1 && sections == 1 && ini.getNumber("perf", "ver", 0) == 0.31;
  }
  bool saveExists() const { return std::filesystem::exists(savePath()); }
  std::string logText() const {
    std::ifstream in(dir_ / "log.txt", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  engine::Game& start(bool network = true, bool gameServices = false) {
    engine::GameConfig cfg = testsupport::headlessConfig(dir_);
    cfg.network = network;
    cfg.gameServices = gameServices;
    cfg.settings = settings_;
    game_.reset();
    std::filesystem::remove(dir_ / "log.txt");
    game_ = testsupport::startGame(cfg);
    return *game_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->runFrame();
  }
  /// Goes to a room and runs the frame in which the change takes effect.
  void enter(const std::string& name) {
    ASSERT_TRUE(game_->gotoRoom(name));
    frames(1);
  }
  /// A tap at a room point, delivered in the next frame.
  void tap(float x, float y) {
    game_->input().pointerTap(x, y);
    frames(1);
  }
  std::string roomName() const { return game_->room().name; }

  std::filesystem::path dir_;
  std::map<std::string, std::string> settings_;
  std::unique_ptr<engine::Game> game_;
};
