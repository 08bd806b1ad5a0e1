// Capture of the previous frame into sprites, release, sprites from memory, screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "GfxTestSupport.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

// Each test gets its own renderer and asset directory from RendererTest. Captures read the last
// ended frame, so a test ends a known frame first, captures from it, then draws the piece into a
// new frame and reads the pixels back through finish().
class CaptureTest : public RendererTest {
 protected:
  // Frame A: red block at (10,10)-(29,19), a green square at (30,10)-(39,19).
  void drawFrameA() {
    r->beginFrame();
    // The block's origin is its top-left corner and its frame is 20x10, so it meets the green
    // square at x 30 with no gap.
    r->drawSprite(block, 0, 10, 10);
    r->drawRect(30, 10, 10, 10, colours::lime, 1);
    r->endFrame();
  }
};

TEST_F(CaptureTest, CopiesTheRectangleOfThePreviousFrame) {
  drawFrameA();
  r->beginFrame();
  r->drawRect(0, 0, 1280, 720, colours::blue, 1);  // the frame being drawn is not what is captured
  const SpriteId piece = r->capture(10, 10, 30, 10);
  ASSERT_NE(piece, kNoSprite);
  const SpriteInfo* si = r->info(piece);
  ASSERT_NE(si, nullptr);
  EXPECT_TRUE(si->captured);
  EXPECT_EQ(si->width, 30);
  EXPECT_EQ(si->height, 10);
  EXPECT_EQ(si->frames, 1);
  EXPECT_EQ(si->originX, 0);
  EXPECT_EQ(si->originY, 0);
  r->drawSprite(piece, 0, 500, 500);
  auto f = finish();
  // Source columns 10..29 are red and 30..39 green, so the first 20 columns of the piece are red
  // and its last 10 green.
  for (int y = 500; y < 510; ++y)
    for (int x = 500; x < 530; ++x) ASSERT_EQ(f->at(x, y), x < 520 ? kRed : kGreen) << x << "," << y;
  // The columns just past each side still show the current frame's blue: the piece spans exactly
  // 500..529.
  EXPECT_EQ(f->at(530, 505), kBlue);
  EXPECT_EQ(f->at(499, 505), kBlue);
}

TEST_F(CaptureTest, CapturedSpriteSurvivesLaterFrames) {
  drawFrameA();
  const SpriteId piece = r->capture(30, 10, 10, 10);
  // Three empty frames replace the captured one, so the piece has to hold its own pixels rather
  // than refer back to a frame.
  for (int i = 0; i < 3; ++i) {
    r->beginFrame();
    r->endFrame();
  }
  r->beginFrame();
  r->drawSprite(piece, 0, 100, 100);
  auto f = finish();
  EXPECT_EQ(f->at(105, 105), kGreen);
}

TEST_F(CaptureTest, EmptyPartsOfTheFirstFrameAreOpaqueBlack) {
  // The very first frame too: a piece of it drawn half transparent darkens what is under it.
  r->beginFrame();
  r->endFrame();
  r->beginFrame();
  const SpriteId piece = r->capture(0, 0, 20, 20);
  r->drawRect(0, 0, 100, 100, colours::red, 1);
  r->drawSprite(piece, 0, 10, 10, DrawParams{1, 1, 0, colours::white, 0.5f});
  auto f = finish();
  // Opaque black at half alpha over red gives 255 * 0.5, about 128. Had the empty frame been
  // captured as transparent, the red would stay 255.
  EXPECT_TRUE(near(f->at(15, 15), Rgb{128, 0, 0})) << f->at(15, 15);
  EXPECT_EQ(f->at(50, 50), kRed);
}

TEST_F(CaptureTest, PartOffTheSurfaceIsTransparent) {
  r->beginFrame();
  r->drawRect(0, 0, 1280, 720, colours::red, 1);
  r->endFrame();
  // Only 10 columns (1270..1279) and 5 rows (715..719) of this 20x10 request lie on the surface.
  // The sprite still keeps the requested size.
  const SpriteId piece = r->capture(1270, 715, 20, 10);
  ASSERT_NE(piece, kNoSprite);
  EXPECT_EQ(r->info(piece)->width, 20);
  r->beginFrame();
  r->drawRect(0, 0, 100, 100, colours::blue, 1);
  r->drawSprite(piece, 0, 10, 10);
  auto f = finish();
  EXPECT_EQ(f->at(15, 12), kRed);
  EXPECT_EQ(f->at(25, 12), kBlue);  // beyond the right edge: nothing
  EXPECT_EQ(f->at(15, 17), kBlue);  // below the bottom edge: nothing
}

TEST_F(CaptureTest, EmptyRectanglesCaptureNothing) {
  EXPECT_EQ(r->capture(0, 0, 0, 10), kNoSprite);
  EXPECT_EQ(r->capture(0, 0, 10, -1), kNoSprite);
  EXPECT_EQ(r->dynamicSpriteCount(), 0);
}

TEST_F(CaptureTest, ReleaseFreesOnlyDynamicSprites) {
  drawFrameA();
  // Both pieces come from the same ended frame, yet each capture gets its own id.
  const SpriteId a = r->capture(0, 0, 8, 8), b = r->capture(8, 8, 8, 8);
  EXPECT_NE(a, b);
  EXPECT_EQ(r->dynamicSpriteCount(), 2);
  r->releaseSprite(a);
  EXPECT_EQ(r->dynamicSpriteCount(), 1);
  EXPECT_EQ(r->info(a), nullptr);
  EXPECT_NE(r->info(b), nullptr);
  r->releaseSprite(a);  // twice: no harm
  // The block comes from the manifest, so releasing it is ignored, as is releasing kNoSprite; the
  // count stays at 1 for b.
  r->releaseSprite(block);
  r->releaseSprite(kNoSprite);
  EXPECT_EQ(r->dynamicSpriteCount(), 1);
  EXPECT_NE(r->info(block), nullptr);
  // A released id is not handed out again at once, so a stale id reads as released.
  const SpriteId c = r->capture(0, 0, 4, 4);
  EXPECT_NE(c, a);
  EXPECT_EQ(r->info(a), nullptr);
  r->beginFrame();
  r->drawSprite(a, 0, 0, 0);  // drawing a released sprite does nothing
  // Nothing else is drawn in this frame, so a single lit pixel would have to come from the
  // released sprite.
  EXPECT_EQ(finish()->litBox().w, 0);
}

TEST_F(CaptureTest, ManyCapturesAndReleasesLeaveNothingBehind) {
  drawFrameA();
  for (int frame = 0; frame < 50; ++frame) {
    std::vector<SpriteId> pieces;
    // No frame starts inside the loop, so all 19 overlapping pieces of every round are cut from
    // frame A.
    for (int i = 0; i < 19; ++i) pieces.push_back(r->capture(i * 10, 0, 40, 20));
    for (SpriteId id : pieces) r->releaseSprite(id);
  }
  EXPECT_EQ(r->dynamicSpriteCount(), 0);
}

// Reads the whole file unaltered in binary mode; a file that cannot be opened gives an empty
// vector.
std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CaptureTest, SpriteFromMemoryIsCentredAndDraws) {
  writePng(dir.file("badge.png"), 6, 4, [](int, int) { return 0xFF00FF00u; });
  const std::vector<char> png = readBytes(dir.file("badge.png"));
  const SpriteId id = r->spriteFromMemory(png.data(), png.size());
  ASSERT_NE(id, kNoSprite);
  const SpriteInfo* si = r->info(id);
  EXPECT_FALSE(si->captured);
  EXPECT_EQ(si->width, 6);
  EXPECT_EQ(si->height, 4);
  // The origin is half the size, 6 / 2 and 4 / 2, whereas a captured sprite starts with its origin
  // at 0, 0.
  EXPECT_EQ(si->originX, 3);
  EXPECT_EQ(si->originY, 2);
  EXPECT_EQ(r->dynamicSpriteCount(), 1);
  r->beginFrame();
  r->drawSprite(id, 0, 100, 100);
  auto f = finish();
  // With origin (3, 2), drawing at (100, 100) covers x 97..102 and y 98..101, so these are
  // opposite corners and x 103 is just outside.
  EXPECT_EQ(f->at(97, 98), kGreen);
  EXPECT_EQ(f->at(102, 101), kGreen);
  EXPECT_EQ(f->at(103, 100), kBlack);
  r->releaseSprite(id);
  EXPECT_EQ(r->dynamicSpriteCount(), 0);
}

TEST_F(CaptureTest, TransparentPixelsOfLoadedSpritesShowWhatIsUnder) {
  // Left column transparent, the rest opaque blue.
  writePng(dir.file("holes.png"), 4, 4, [](int x, int) { return x == 0 ? 0x00000000u : 0xFF0000FFu; });
  const std::vector<char> png = readBytes(dir.file("holes.png"));
  const SpriteId id = r->spriteFromMemory(png.data(), png.size());
  ASSERT_NE(id, kNoSprite);
  r->beginFrame();
  r->drawRect(0, 0, 50, 50, colours::red, 1);
  r->drawSprite(id, 0, 12, 12);  // covers 10..13
  auto f = finish();
  // Column 10 is the image's transparent column. Its stored colour is black, so ignoring alpha
  // would show black here instead of red.
  EXPECT_EQ(f->at(10, 11), kRed);
  EXPECT_EQ(f->at(11, 11), kBlue);
  EXPECT_EQ(f->at(13, 13), kBlue);
}

TEST_F(CaptureTest, UndecodableBytesMakeNoSprite) {
  const char junk[] = "<html>not an image</html>";
  EXPECT_EQ(r->spriteFromMemory(junk, sizeof junk), kNoSprite);
  // A null pointer with zero length is refused the same way as bytes that are no image.
  EXPECT_EQ(r->spriteFromMemory(nullptr, 0), kNoSprite);
  EXPECT_EQ(r->dynamicSpriteCount(), 0);
}

TEST_F(CaptureTest, SetOriginMovesDynamicSpritesOnly) {
  drawFrameA();
  const SpriteId piece = r->capture(10, 10, 30, 10);
  ASSERT_TRUE(r->setOrigin(piece, 15, 5));
  const SpriteInfo* si = r->info(piece);
  EXPECT_EQ(si->originX, 15);
  // The shape is measured from the origin: a 30x10 piece with origin (15, 5) runs from -15 to 15
  // across and starts at -5.
  EXPECT_FLOAT_EQ(si->shape.left, -15);
  EXPECT_FLOAT_EQ(si->shape.right, 15);
  EXPECT_FLOAT_EQ(si->shape.top, -5);
  EXPECT_FALSE(r->setOrigin(block, 1, 1));
  EXPECT_FALSE(r->setOrigin(kNoSprite, 1, 1));
  r->beginFrame();
  r->drawSprite(piece, 0, 200, 200);
  auto f = finish();
  // Drawn at (200, 200), the piece now covers 185..214 by 195..204; the two checks are its first
  // red and last green pixels.
  EXPECT_EQ(f->at(185, 195), kRed);
  EXPECT_EQ(f->at(214, 204), kGreen);
}

TEST_F(CaptureTest, ScreenshotIsTheLastPresentedFrame) {
  drawFrameA();
  r->beginFrame();
  r->drawRect(0, 0, 1280, 720, colours::white, 1);  // not presented yet
  auto f = shot();
  ASSERT_TRUE(f->ok());
  EXPECT_EQ(f->width(), kViewWidth);
  EXPECT_EQ(f->height(), kViewHeight);
  EXPECT_EQ(f->at(15, 15), kRed);
  EXPECT_EQ(f->at(35, 15), kGreen);
  // Frame A left this pixel empty; it would be white if the unfinished frame reached the
  // screenshot.
  EXPECT_EQ(f->at(640, 360), kBlack);
}

TEST_F(CaptureTest, ScreenshotBeforeAnyFrameIsBlack) {
  auto f = shot();
  ASSERT_TRUE(f->ok());
  EXPECT_EQ(f->litBox().w, 0);
}

TEST_F(CaptureTest, ScreenshotToAnUnwritablePathFails) {
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(r->screenshot(dir.file("no/such/dir/shot.png")));
  // Failure is reported twice, by the false result and by a message on stderr, which was
  // redirected before the call so it can be checked here.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("screenshot"), std::string::npos);
}

}  // namespace
