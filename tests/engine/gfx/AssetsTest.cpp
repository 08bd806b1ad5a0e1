// Loading the asset manifest and its PNG strips.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "engine/gfx/Manifest.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

// Counts line ends, so a last line without one would not be included.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(RendererTest, ManifestSpritesTakeSizesFromTheirStrips) {
  ASSERT_NE(block, kNoSprite);
  const SpriteInfo* si = r->info(block);
  ASSERT_NE(si, nullptr);
  EXPECT_EQ(si->name, "sBlock");
  EXPECT_EQ(si->frames, 2);
  EXPECT_EQ(si->width, 20);
  EXPECT_EQ(si->height, 10);
  EXPECT_FALSE(si->captured);
  EXPECT_EQ(si->shape.kind, ShapeKind::Box);
  // The box spans the full frame width of 20, not the width of the whole two-frame strip.
  EXPECT_FLOAT_EQ(si->shape.right, 20);
  const SpriteInfo* a = r->info(arrow);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->originX, 10);
  // Shape coordinates are relative to the origin: with originX at 10 the left edge lies at -10.
  EXPECT_FLOAT_EQ(a->shape.left, -10);
  EXPECT_FLOAT_EQ(a->shape.bottom, 5);
}

TEST_F(RendererTest, UnknownNamesAndMissingFilesAreNoSprite) {
  EXPECT_EQ(r->sprite("sNothing"), kNoSprite);
  // Listed in the manifest but without its strip, a sprite is treated like an unknown name.
  EXPECT_EQ(r->sprite("sGone"), kNoSprite);
  EXPECT_EQ(r->info(kNoSprite), nullptr);
  // One warning line for the missing strip, naming it.
  EXPECT_EQ(lines(loadLog), 1) << loadLog;
  EXPECT_NE(loadLog.find("sGone"), std::string::npos) << loadLog;
}

TEST(RendererAssets, MissingManifestWarnsOnceAndCarriesOn) {
  TempDir dir;
  auto r = Renderer::createHeadless();
  ASSERT_NE(r, nullptr);
  ::testing::internal::CaptureStderr();
  // A directory without a manifest is no failure: the load answers true after one warning. A
  // manifest that is there but malformed answers false, as the cases below check.
  EXPECT_TRUE(r->loadAssets(dir.path().string()));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines(log), 1) << log;
  EXPECT_NE(log.find("manifest"), std::string::npos) << log;
  EXPECT_EQ(r->sprite("sBlock"), kNoSprite);
  // Drawing and text still work.
  r->beginFrame();
  // Text does not depend on the manifest, so a frame can be drawn and saved with no sprites
  // loaded.
  r->drawText(Font::f1, "OK", 10, 10, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::white), 1);
  r->endFrame();
  EXPECT_TRUE(r->screenshot(dir.file("a.png")));
}

struct BadManifest {
  const char* name;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadManifest. It makes a failing case show its name in place of the raw struct.
void PrintTo(const BadManifest& c, std::ostream* os) { *os << c.name; }

class RendererBadManifest : public ::testing::TestWithParam<BadManifest> {};

TEST_P(RendererBadManifest, FailsWithAReason) {
  TempDir dir;
  // None of the PNG files named in these manifests is written: the manifest itself must be
  // refused.
  writeText(dir.file("manifest.json"), GetParam().text);
  auto r = Renderer::createHeadless();
  ASSERT_NE(r, nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(r->loadAssets(dir.path().string()));
  // The message must name the file, so that a reader of the log knows what to correct.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("manifest.json"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, RendererBadManifest,
                         ::testing::Values(BadManifest{"NotJson", "{\"sprites\": ["},
                                           BadManifest{"SpritesNotAList", R"({"sprites": 3})"},
                                           BadManifest{"NoFile", R"({"sprites": [{"name": "a"}]})"},
                                           BadManifest{"WrongType", R"({"sprites": [{"name": "a", "file": "a.png", "frames": "two"}]})"},
                                           BadManifest{"BadShape", R"({"sprites": [{"name": "a", "file": "a.png", "shape": {"kind": "star"}}]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RendererAssets, StripTooSmallForItsFramesIsSkipped) {
  TempDir dir;
  writePng(dir.file("s.png"), 30, 10, [](int, int) { return 0xFFFFFFFFu; });
  // Four frames of width 10 need 40 pixels and the strip has 30.
  writeText(dir.file("manifest.json"), R"({"sprites":[{"name":"s","file":"s.png","frames":4,"width":10}]})");
  auto r = Renderer::createHeadless();
  ASSERT_NE(r, nullptr);
  ::testing::internal::CaptureStderr();
  // One bad strip costs only its own sprite; the load as a whole still succeeds.
  EXPECT_TRUE(r->loadAssets(dir.path().string()));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("too small"), std::string::npos);
  EXPECT_EQ(r->sprite("s"), kNoSprite);
}

TEST(GfxManifest, ShapeAndPhysicsComeThrough) {
  const auto j = nlohmann::json::parse(R"({"sprites":[{"name":"sBall","file":"sBall.png","frames":3,
      "originX":16,"originY":16,"animSpeed":0.5,
      "shape":{"kind":"circle","cx":0,"cy":0,"radius":15},
      "physics":{"type":"dynamic","restitution":1,"bullet":true,"category":2,"mask":5}}]})");
  std::vector<ManifestSprite> out;
  std::string error;
  ASSERT_TRUE(parseSprites(j, out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  // The image supplies what the manifest left out: 96 pixels over 3 frames give a width of 32, and
  // the height is the image's own. Values that the manifest did give must survive this call.
  completeFromImage(out[0], 96, 32);
  const SpriteInfo& s = out[0].info;
  EXPECT_EQ(s.width, 32);
  EXPECT_EQ(s.height, 32);
  EXPECT_FLOAT_EQ(s.animSpeed, 0.5f);
  EXPECT_EQ(s.shape.kind, ShapeKind::Circle);  // kept, not replaced by the image box
  EXPECT_FLOAT_EQ(s.shape.radius, 15);
  EXPECT_TRUE(s.physics.bullet);
  EXPECT_FLOAT_EQ(s.physics.restitution, 1);
  EXPECT_EQ(s.physics.category, 2);
  EXPECT_EQ(s.physics.mask, 5);
}

// Separates an absent list, which is valid and empty, from a document of the wrong shape: a
// top-level array is refused.
TEST(GfxManifest, NoSpritesListIsEmpty) {
  std::vector<ManifestSprite> out;
  std::string error;
  EXPECT_TRUE(parseSprites(nlohmann::json::parse(R"({"sounds":[]})"), out, error));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(parseSprites(nlohmann::json::parse("[]"), out, error));
  // Polygon points are a flat list of x and y values, so three numbers leave one without a
  // partner, and the message has to say so.
  EXPECT_FALSE(parseSprites(nlohmann::json::parse(R"({"sprites":[{"name":"p","file":"p.png","shape":{"kind":"polygon","points":[1,2,3]}}]})"), out, error));
  EXPECT_NE(error.find("pairs"), std::string::npos);
}

}  // namespace
