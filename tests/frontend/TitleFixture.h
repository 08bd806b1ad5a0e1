#pragma once
// A headless game whose title room holds the title screen and the message log, over the
// generated sprites and sounds, with the boot, identity and statistics objects in the
// boot room. A save written before start() makes it a later run that opens on the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Game.h"
#include "engine/input/Input.h"
#include "frontend/title/oMainMenu.h"
#include "frontend/title/oMess.h"
#include "support/HeadlessGame.h"

class TitleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = testsupport::freshTestDir("fb-title");
    for (const auto& entry : fs::directory_iterator(FB_ASSET_DIR)) {
      if (!entry.is_regular_file()) continue;
      const fs::path link = dir_ / entry.path().filename();
      if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
    }
    std::string order = R"(["rmDebug","rmLogin","mainRoom","SelLevel")";
    room("rmDebug", R"({"type":"oDebug"},{"type":"oLoginServ"},{"type":"oQuorvexController"})");
    room("rmLogin", "");
    room("mainRoom", R"({"type":"oMainMenu","x":0,"y":0},{"type":"oMess","x":0,"y":390,"depth":-100})");
    room("SelLevel", "");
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
    write("rooms/" + name + ".json", R"({"name":")" + name + R"(","width":1280,"height":720,"instances":[)" +
                                         instances + "]}");
  }
  std::string readFile(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string logText() const { return readFile(dir_ / "log.txt"); }
  std::string roomName() const { return game_->room().name; }
  std::string savePath() const { return (dir_ / "data" / "game.sav").string(); }
  /// A current save: the next start is a later run that goes straight to the title.
  void writeCurrentSave(const std::string& lng = "eng") { write("data/game.sav", "[perf]\nver=0.31\nlng=" + lng + "\n"); }

  /// Starts the game; on a first run (no save) it then enters the title room by hand.
  engine::Game& start(bool network = true) {
    engine::GameConfig cfg = testsupport::headlessConfig(dir_);
    cfg.network = network;
    game_ = testsupport::startGame(cfg);
    frames(1);
    if (game_->room().name != "mainRoom") {
      EXPECT_TRUE(game_->gotoRoom("mainRoom"));
      frames(1);
    }
    EXPECT_EQ(game_->room().name, "mainRoom");
    return *game_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->runFrame();
  }
  /// A tap anywhere, delivered in the next frame.
  void tap() {
    game_->input().pointerTap(300, 300);
    frames(1);
  }
  oMainMenu& menu() { return *game_->first<oMainMenu>(); }
  oMess& messages() { return *game_->first<oMess>(); }
  /// Fires the glitch burst in the next frame.
  void burst() {
    menu().setTimer(oMainMenu::kBurstTimer, 1);
    frames(1);
  }
  /// Plays of a sound started since the run began.
  int plays(const char* sound) const { return game_->audio().stats(game_->audio().sound(sound)).plays; }
  bool playing(const char* sound) const { return game_->soundPlaying(sound); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};
