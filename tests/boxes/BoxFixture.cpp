/*
 * Gives each test a directory of its own and a headless game that runs from it. start() links the
 * generated assets, writes two rooms and their order, then builds the game; the other helpers work
 * on that game, so a test calls start() before them. TearDown() destroys the game first and
 * deletes the directory after, since the game's data and log paths lie inside it.
 */
#include "BoxFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Value.h"
#include "engine/gfx/Renderer.h"
#include "level/oBall.h"

namespace fs = std::filesystem;

void BoxFixture::SetUp() {
  // A parameterised test's name holds a slash, as in CreationValues/oBox, so this can be a nested
  // path; create_directories below makes the missing parents too.
  dir_ = fs::temp_directory_path() /
         ("fb-boxes-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "rooms");
  fs::create_directories(dir_ / "data");
}

void BoxFixture::TearDown() {
  game_.reset();
  fs::remove_all(dir_);
}

// The generated sprites and sounds are linked in; only the rooms are the test's own.
void BoxFixture::writeAssets(const std::vector<Placed>& extra) {
  for (const auto& entry : fs::directory_iterator(FB_ASSET_DIR)) {
    if (!entry.is_regular_file()) continue;
    const fs::path link = dir_ / entry.path().filename();
    // A second start() in one test finds the links in place, and create_symlink would throw on
    // them.
    if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
  }
  engine::Json inst = engine::Json::array();
  auto add = [&](const std::string& type, float x, float y, int depth = 0) {
    inst.push_back({{"type", type}, {"x", x}, {"y", y}, {"depth", depth}});
  };
  add("oContSel", 0, 0);
  add("oSys", 1230, 20, -5);
  add("oWallL", 88, 0);
  add("oWallL", 1152, 0);
  add("oWallU", 0, 0);
  for (float x : {128.0f, 384.0f, 896.0f, 640.0f}) add("oCont", x, 640);
  for (const Placed& p : extra) add(p.type, p.x, p.y);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // game is built.
  std::ofstream(dir_ / "rooms" / "rmTest.json") << engine::Json{{"name", "rmTest"}, {"instances", inst}}.dump();
  std::ofstream(dir_ / "rooms" / "rmOther.json") << R"({"name":"rmOther","instances":[]})";
  std::ofstream(dir_ / "rooms" / "order.json") << R"(["rmTest","rmOther"])";
}

engine::Game& BoxFixture::start(const std::vector<Placed>& extra) {
  writeAssets(extra);
  engine::GameConfig cfg;
  cfg.headless = true;
  cfg.assetDir = dir_.string();
  cfg.dataDir = (dir_ / "data").string();
  cfg.seed = 1;
  cfg.logPath = (dir_ / "log.txt").string();
  // Without this, make_unique would build the new game while an earlier one still lived.
  game_.reset();
  game_ = std::make_unique<engine::Game>(cfg);
  std::string error;
  EXPECT_TRUE(game_->init(error)) << error;
  return *game_;
}

void BoxFixture::frames(int n) {
  for (int i = 0; i < n; ++i) game_->runFrame();
}

engine::Object* BoxFixture::make(const std::string& type, float x, float y, int depth) {
  const engine::TypeInfo* t = engine::findType(type);
  EXPECT_NE(t, nullptr) << type;
  return t ? game_->create(*t, x, y, depth) : nullptr;
}

void BoxFixture::touch(const engine::Object& box, int n) {
  const oBall* ball = game_->first<oBall>();
  ASSERT_NE(ball, nullptr);
  game_->injectContact(ball->id(), box.id(), n);
}

std::string BoxFixture::spriteName(engine::gfx::SpriteId id) const {
  const engine::gfx::SpriteInfo* info = id == engine::gfx::kNoSprite ? nullptr : game_->gfx().info(id);
  return info ? info->name : "";
}

int BoxFixture::plays(const std::string& sound) const {
  return game_->audio().stats(game_->audio().sound(sound)).plays;
}
