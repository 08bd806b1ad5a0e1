/*
 * Builds a small asset directory for each test and runs a headless game on it. SetUp writes the
 * sprite strips and the manifest once; start() then writes the room files and launches a game from
 * that directory, so a test can call it again with other boxes. The stepping and pointer helpers
 * act on that game and need start() first. Pointer calls only hand over input, which takes effect
 * when frames() runs. TearDown destroys the game before it removes the files.
 */
#include "StageFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Value.h"
#include "engine/input/Input.h"
#include "support/HeadlessGame.h"

namespace {

// The table below fills this struct by position, so inserting or reordering fields shifts the
// meaning of every row.
struct SpriteEntry {
  const char* name;
  // w is the width of a single frame; the image on disk is w x frames wide.
  int w, h, frames;
  float ox, oy;
  engine::Json shape;    // null: the image box
  engine::Json physics;  // null: defaults
  float animSpeed = 1;
};

// Category 1 is the default for walls and fields, while boxes pass 2 to be told apart.
engine::Json staticBody(int category = 1) { return {{"type", "static"}, {"category", category}}; }

std::vector<SpriteEntry> stageSprites() {
  // The circle is centred on the sprite's origin, and radius 15 keeps it just inside the 32 pixel
  // image.
  const engine::Json ballShape = {{"kind", "circle"}, {"cx", 0}, {"cy", 0}, {"radius", 15}};
  const engine::Json ballBody = {{"type", "dynamic"}, {"restitution", 1},   {"friction", 0},
                                 {"gravityScale", 0.15}, {"bullet", true}, {"fixedRotation", true}};
  return {
      {"sBall", 32, 32, 1, 16, 16, ballShape, ballBody},
      {"sWallL", 40, 720, 1, 0, 0, nullptr, staticBody()},
      {"sWallU", 1280, 40, 1, 0, 0, nullptr, staticBody()},
      {"sCont", 256, 32, 1, 0, 0, nullptr, staticBody()},
      {"sBit", 256, 32, 5, 0, 0, nullptr, staticBody()},
      {"sBitEnd", 256, 32, 10, 0, 0, nullptr, staticBody()},
      {"sEnergy", 64, 16, 11, 0, 0, nullptr, nullptr},
      {"sprite4", 256, 32, 1, 0, 0, nullptr, nullptr},
      {"sBox", 40, 40, 1, 0, 0, nullptr, staticBody(2)},
      {"sBreakStd", 40, 40, 12, 0, 0, nullptr, nullptr, 1},
      {"sFlashStd", 40, 40, 1, 0, 0, nullptr, nullptr},
      {"sDrt", 16, 16, 1, 8, 8, nullptr, nullptr},
      {"sBah", 64, 64, 3, 32, 32, nullptr, nullptr},
      {"sScrs", 16, 16, 1, 8, 8, nullptr, nullptr},
      {"sIskr", 8, 8, 1, 4, 4, nullptr, nullptr},
      {"sSmk", 32, 32, 1, 16, 16, nullptr, nullptr},
      {"sBonus", 48, 48, 2, 24, 24, nullptr, nullptr},
      {"sGlitch", 256, 64, 4, 0, 0, nullptr, nullptr},
      {"sBack", 1280, 720, 1, 0, 0, nullptr, nullptr},
      {"sBalsF", 64, 32, 6, 0, 0, nullptr, nullptr},
      {"sProgStar", 1280, 16, 1, 0, 0, nullptr, nullptr},
      {"sStars", 256, 256, 2, 128, 128, nullptr, nullptr},
      {"sBgStage", 64, 64, 46, 0, 0, nullptr, nullptr},
  };
}

// Fills the whole strip with one opaque colour, so the frames of a strip look alike and only their
// size and count matter to a test.
void writePng(const std::filesystem::path& path, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 220, 255, 255));
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

// The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns. Opening a stream creates no directories, so the parent has to exist.
void writeText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

void StageFixture::SetUp() {
  dir_ = testsupport::freshTestDir("fb-level");
  writeAssets();
}

void StageFixture::TearDown() {
  // The game goes first, so nothing it holds is still in use when its directory disappears.
  game_.reset();
  std::filesystem::remove_all(dir_);
}

void StageFixture::writeAssets() {
  engine::Json sprites = engine::Json::array();
  for (const SpriteEntry& s : stageSprites()) {
    const std::string file = std::string(s.name) + ".png";
    // Frames lie side by side: sBit becomes 5 x 256 = 1280 pixels wide and 32 high.
    writePng(dir_ / file, s.w * s.frames, s.h);
    engine::Json e = {{"name", s.name}, {"file", file},    {"frames", s.frames}, {"width", s.w},
                      {"height", s.h},  {"originX", s.ox}, {"originY", s.oy},    {"animSpeed", s.animSpeed}};
    // A null shape or physics leaves the key out altogether, which is how an entry asks for the
    // defaults.
    if (!s.shape.is_null()) e["shape"] = s.shape;
    if (!s.physics.is_null()) e["physics"] = s.physics;
    sprites.push_back(e);
  }
  writeText(dir_ / "manifest.json", engine::Json{{"sprites", sprites}, {"sounds", engine::Json::array()}}.dump());
}

void StageFixture::writeRooms(const std::vector<Placed>& boxes) {
  engine::Json inst = engine::Json::array();
  auto add = [&](const std::string& type, float x, float y, int depth = 0) {
    inst.push_back({{"type", type}, {"x", x}, {"y", y}, {"depth", depth}});
  };
  add("oContSel", 0, 0);
  add("oSys", 1230, 20, -5);
  add("oWallL", 0, 0);
  add("oWallL", 1240, 0);
  add("oWallU", 0, 0);
  // Fields are placed in kFieldX order, not from left to right, and they number themselves by
  // creation. Sorting the positions would break the tests that pair field n with kFieldX[n].
  for (float x : kFieldX) add("oCont", x, kFieldY);
  // The boxes come last, after the controller, walls and fields, and take the default depth 0.
  for (const Placed& b : boxes) add(b.type, b.x, b.y);
  engine::Json stage = {{"name", "rmStage"}, {"backgrounds", {{{"sprite", "sBgStage"}, {"frame", 0}}}}, {"instances", inst}};
  writeText(dir_ / "rooms" / "rmStage.json", stage.dump());
  writeText(dir_ / "rooms" / "rmOther.json", R"({"name":"rmOther","instances":[]})");
  writeText(dir_ / "rooms" / "order.json", R"(["rmStage","rmOther"])");
}

engine::Game& StageFixture::start(const std::vector<Placed>& boxes) {
  // The room files must be complete before the game is launched on the directory.
  writeRooms(boxes);
  // The assignment below would build the new game before dropping the old one; the reset keeps two
  // from existing at once.
  game_.reset();
  game_ = testsupport::startGame(testsupport::headlessConfig(dir_));
  return *game_;
}

void StageFixture::frames(int n) {
  // Exactly n steps are run, and none when n is 0 or less.
  for (int i = 0; i < n; ++i) game_->runFrame();
}

void StageFixture::tap(float x, float y) { game_->input().pointerTap(x, y); }
void StageFixture::press(float x, float y) { game_->input().pointerDown(x, y); }
void StageFixture::release(float x, float y) { game_->input().pointerUp(x, y); }
