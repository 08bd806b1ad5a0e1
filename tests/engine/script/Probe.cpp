/*
 * Gives the script tests a game that depends on nothing but files they write themselves. The field
 * tables bind the names used in scripts to members of the probe types, and the fixture builds a
 * small asset folder, starts a headless game on it and shuts it down again. The folder must be
 * complete before the game is initialised, since the game is pointed at it.
 */
#include "Probe.h"

#include <fstream>

FB_REGISTER(tProbe)
FB_REGISTER(tProbeChild)
FB_REGISTER(tProbeNamed)

void tProbe::describe(engine::FieldTable& t) {
  t.add("hp", &tProbe::hp)
      .add("speed", &tProbe::speed)
      .add("label", &tProbe::label)
      .add("tint", &tProbe::tint)
      .add("cells", &tProbe::cells)
      .add("flag", &tProbe::flag)
      .add("contacts", &tProbe::contacts)
      .add("taps", &tProbe::taps)
      .add("lastKey", &tProbe::lastKey)
      .add("notified", &tProbe::notified);
}

// `hp` is bound to `hpShown` under the name the base already uses, so the two values can be told
// apart.
void tProbeNamed::describe(engine::FieldTable& t) { t.add("nick", &tProbeNamed::nick).add("hp", &tProbeNamed::hpShown); }

void ScriptGame::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name together give each test a folder of its own, so tests run side by side do
  // not overwrite each other's files.
  dir_ = std::filesystem::path(FB_BINARY_DIR) / "test-script" / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir_);
  // Its own assets: a tiny manifest and two empty rooms, so no game type is needed.
  std::filesystem::create_directories(dir_ / "assets" / "rooms");
  // The temporary stream closes at the end of the statement, so each file is fully written before
  // the next step.
  const auto write = [&](const char* rel, const char* text) { std::ofstream(dir_ / "assets" / rel) << text; };
  write("manifest.json", R"({"sprites":[],"sounds":[]})");
  write("rooms/order.json", R"(["rmA","rmB"])");
  write("rooms/rmA.json", R"({"name":"rmA","width":1280,"height":720,"instances":[]})");
  write("rooms/rmB.json", R"({"name":"rmB","width":1280,"height":720,"instances":[]})");
  engine::GameConfig config;
  config.headless = true;
  config.assetDir = (dir_ / "assets").string();
  config.dataDir = dir_.string();
  config.seed = 1;
  config.logPath = (dir_ / "log.txt").string();
  game_ = std::make_unique<engine::Game>(config);
  std::string error;
  ASSERT_TRUE(game_->init(error)) << error;
}

void ScriptGame::TearDown() {
  // The check covers a `SetUp` that stopped before making a game.
  if (game_) game_->shutdown();
  game_.reset();
}
