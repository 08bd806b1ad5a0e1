// Sprites drawn on the headless renderer, read back pixel by pixel.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

// Draws sprites, rectangles and backgrounds on the renderer and compares single pixels of the
// finished frame with expected colours. Two tables drive parameterised tests, one for sprite
// placement and one for colour mixing, while plain tests cover frame state, the camera, the GUI
// layer and tiling. Each test opens a frame, sets state, draws and then calls finish() for the
// picture. Order matters, because blend mode, global alpha and camera apply to the draws that
// follow them.
struct Probe {
  int x, y;
  Rgb want;
};

// One row of the placement table: what to draw, where, and which pixels to look at afterwards.
// Probes just outside the sprite's edges catch an error of a single pixel.
struct SpriteCase {
  const char* name;
  const char* sprite;
  // May lie outside the sprite's frames, since drawing wraps it round.
  int frame;
  float x, y;
  DrawParams params;
  std::vector<Probe> probes;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class RendererSprites : public RendererTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(RendererSprites, LandWhereOriginScaleAndAngleSay) {
  const SpriteCase& c = GetParam();
  r->beginFrame();
  // The table holds sprite names, which are turned into ids here because the renderer exists only
  // once the fixture is set up.
  r->drawSprite(r->sprite(c.sprite), c.frame, c.x, c.y, c.params);
  auto f = finish();
  ASSERT_TRUE(f->ok());
  for (const Probe& p : c.probes) EXPECT_TRUE(near(f->at(p.x, p.y), p.want)) << "at " << p.x << "," << p.y << ": " << f->at(p.x, p.y) << " want " << p.want;
}

// The other parameters keep their defaults, so a failing case points at the scale alone.
DrawParams scaled(float xs, float ys) {
  DrawParams p;
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

// The angle is in degrees, positive counter-clockwise.
DrawParams turned(float angle) {
  DrawParams p;
  p.angle = angle;
  return p;
}

// sArrow is red on the left and blue on the right, with its origin in the middle. Drawn at (200,
// 200) it covers x 190 to 209 and y 195 to 204. Scaled by (2, 3) at (300, 300) it covers x 280 to
// 319 and y 285 to 314. Frames wrap in both directions: 3 shows frame 1 and -2 shows frame 0.
// Mirroring swaps the colours but keeps the same extent around the origin.
INSTANTIATE_TEST_SUITE_P(
    Renderer, RendererSprites,
    ::testing::Values(
        SpriteCase{"TopLeftOrigin", "sBlock", 0, 100, 100, {},
                   {{100, 100, kRed}, {119, 109, kRed}, {120, 100, kBlack}, {99, 100, kBlack}, {100, 110, kBlack}}},
        SpriteCase{"SecondFrame", "sBlock", 1, 100, 100, {}, {{100, 100, kGreen}, {119, 109, kGreen}, {120, 105, kBlack}}},
        SpriteCase{"FramePastTheEndWraps", "sBlock", 3, 100, 100, {}, {{110, 105, kGreen}}},
        SpriteCase{"NegativeFrameWraps", "sBlock", -2, 100, 100, {}, {{110, 105, kRed}}},
        SpriteCase{"CentredOrigin", "sArrow", 0, 200, 200, {},
                   {{190, 195, kRed}, {199, 204, kRed}, {200, 195, kBlue}, {209, 204, kBlue}, {210, 200, kBlack},
                    {189, 200, kBlack}, {200, 194, kBlack}, {200, 205, kBlack}}},
        SpriteCase{"ScaledAboutTheOrigin", "sArrow", 0, 300, 300, scaled(2, 3),
                   {{280, 286, kRed}, {299, 314, kRed}, {300, 286, kBlue}, {319, 314, kBlue}, {279, 300, kBlack},
                    {320, 300, kBlack}, {300, 284, kBlack}, {300, 315, kBlack}}},
        SpriteCase{"NegativeXScaleMirrors", "sArrow", 0, 300, 300, scaled(-1, 1),
                   {{292, 300, kBlue}, {307, 300, kRed}, {289, 300, kBlack}, {310, 300, kBlack}}},
        SpriteCase{"NegativeYScaleKeepsSides", "sArrow", 0, 300, 300, scaled(1, -1),
                   {{292, 300, kRed}, {307, 300, kBlue}}},
        // Counter-clockwise on screen: the right (blue) half turns upwards.
        SpriteCase{"QuarterTurnCounterClockwise", "sArrow", 0, 400, 400, turned(90),
                   {{400, 392, kBlue}, {400, 408, kRed}, {398, 392, kBlue}, {408, 400, kBlack}, {392, 400, kBlack}}},
        SpriteCase{"QuarterTurnClockwise", "sArrow", 0, 400, 400, turned(-90),
                   {{400, 392, kRed}, {400, 408, kBlue}}},
        SpriteCase{"HalfTurn", "sArrow", 0, 400, 400, turned(180), {{392, 400, kBlue}, {407, 400, kRed}}},
        SpriteCase{"FullTurnIsPlain", "sArrow", 0, 400, 400, turned(360), {{392, 400, kRed}, {407, 400, kBlue}}},
        SpriteCase{"OffTheLeftEdge", "sArrow", 0, 5, 100, {}, {{0, 100, kRed}, {4, 100, kRed}, {5, 100, kBlue}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Colour and alpha: a white 8x8 sprite over black or over a red rectangle.
struct BlendCase {
  const char* name;
  // Puts an opaque red rectangle under the sprite, so that the result depends on what was there
  // before.
  bool redUnder;
  Blend blend;
  // Multiplied with the sprite's own alpha below.
  float globalAlpha;
  Colour tint;
  float alpha;
  Rgb want;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class RendererBlending : public RendererTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(RendererBlending, MixesTintAlphaAndBlendMode) {
  const BlendCase& c = GetParam();
  r->beginFrame();
  // Drawn before the blend mode and global alpha are set, so the rectangle stays opaque whatever
  // the case asks for.
  if (c.redUnder) r->drawRect(50, 50, 20, 20, colours::red, 1);
  r->setBlend(c.blend);
  r->setGlobalAlpha(c.globalAlpha);
  DrawParams p;
  p.tint = c.tint;
  p.alpha = c.alpha;
  r->drawSprite(white, 0, 55, 55, p);
  auto f = finish();
  EXPECT_TRUE(near(f->at(58, 58), c.want)) << f->at(58, 58) << " want " << c.want;
  // (52, 52) is inside the rectangle, which starts at 50, but outside the sprite, which starts at
  // 55.
  EXPECT_EQ(f->at(52, 52), c.redUnder ? kRed : kBlack);  // beside the sprite: untouched
}

// Half of blue over red keeps half the red: (127, 0, 128). Additive mode leaves the red whole and
// adds the scaled colour, so lime at half alpha gives (255, 128, 0). Two half alphas on white give
// 255 * 0.25, about 64. Zero in either alpha leaves the background as it was.
INSTANTIATE_TEST_SUITE_P(
    Renderer, RendererBlending,
    ::testing::Values(BlendCase{"Plain", false, Blend::Normal, 1, colours::white, 1, kWhite},
                      BlendCase{"Tinted", false, Blend::Normal, 1, Colour::hex(0x00FFFF), 1, {0, 255, 255}},
                      BlendCase{"HalfAlpha", false, Blend::Normal, 1, colours::white, 0.5f, {128, 128, 128}},
                      BlendCase{"GlobalAlphaMultiplies", false, Blend::Normal, 0.5f, colours::white, 0.5f, {64, 64, 64}},
                      BlendCase{"HalfAlphaOverRed", true, Blend::Normal, 1, colours::blue, 0.5f, {127, 0, 128}},
                      BlendCase{"AdditiveAddsToWhatIsThere", true, Blend::Additive, 1, colours::blue, 1, {255, 0, 255}},
                      BlendCase{"AdditiveWithAlpha", true, Blend::Additive, 1, colours::lime, 0.5f, {255, 128, 0}},
                      BlendCase{"ZeroAlphaDrawsNothing", true, Blend::Normal, 1, colours::white, 0, kRed},
                      BlendCase{"ZeroGlobalAlphaDrawsNothing", true, Blend::Normal, 0, colours::white, 1, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, BeginFrameClearsToBlackAndResetsBlendAndAlpha) {
  r->beginFrame();
  r->drawRect(0, 0, 1280, 720, colours::white, 1);
  // Left set on purpose when the frame ends; the next beginFrame has to undo both this and the
  // alpha.
  r->setBlend(Blend::Additive);
  r->setGlobalAlpha(0.25f);
  r->endFrame();
  r->beginFrame();
  r->drawRect(10, 10, 10, 10, colours::red, 1);
  auto f = finish();
  EXPECT_EQ(f->at(640, 360), kBlack);
  // With the old alpha of 0.25 still in force, red would be only about 64.
  EXPECT_EQ(f->at(15, 15), kRed);  // opaque and normal again
}

TEST_F(RendererTest, RectanglesWithNegativeSizeExtendBackwards) {
  r->beginFrame();
  // Covers x 90 to 99 and y 80 to 99: the given point becomes the exclusive far corner.
  r->drawRect(100, 100, -10, -20, colours::lime, 1);
  auto f = finish();
  EXPECT_EQ(f->at(90, 80), kGreen);
  EXPECT_EQ(f->at(99, 99), kGreen);
  EXPECT_EQ(f->at(100, 100), kBlack);
  EXPECT_EQ(f->at(89, 90), kBlack);
}

TEST_F(RendererTest, UnknownOrReleasedSpritesDrawNothing) {
  r->beginFrame();
  r->drawSprite(kNoSprite, 0, 10, 10);
  r->drawSprite(12345, 0, 10, 10);
  r->drawBackground(kNoSprite, 0, 0, 0);
  auto f = finish();
  // A lit box of zero width means that nothing was drawn.
  EXPECT_EQ(f->litBox().w, 0);
}

// ---------------------------------------------------------------------------
// Camera and GUI layer
// ---------------------------------------------------------------------------

TEST_F(RendererTest, CameraOffsetsRoomDrawing) {
  r->beginFrame();
  r->setCamera(Camera{100, 50, 1280, 720});
  // Room point (150, 100) minus the camera's (100, 50) lands at (50, 50) on the view.
  r->drawSprite(white, 0, 150, 100);
  auto f = finish();
  EXPECT_EQ(f->at(50, 50), kWhite);
  EXPECT_EQ(f->at(57, 57), kWhite);
  EXPECT_EQ(f->at(150, 100), kBlack);
}

TEST_F(RendererTest, SmallerCameraMagnifies) {
  r->beginFrame();
  // A 640x360 camera fills a 1280x720 view, so lengths double: the rectangle's 10 to 19 becomes 20
  // to 39.
  r->setCamera(Camera{0, 0, 640, 360});
  r->drawRect(10, 10, 10, 10, colours::red, 1);
  auto f = finish();
  EXPECT_EQ(f->at(20, 20), kRed);
  EXPECT_EQ(f->at(39, 39), kRed);
  EXPECT_EQ(f->at(40, 40), kBlack);
  EXPECT_EQ(f->at(19, 19), kBlack);
}

TEST_F(RendererTest, GuiLayerIgnoresCameraAndDrawsOnTop) {
  r->beginFrame();
  r->setCamera(Camera{100, 50, 1280, 720});
  r->drawRect(100, 50, 1280, 720, colours::red, 1);  // the whole view in room coordinates
  r->beginGui();
  r->setCamera(Camera{300, 300, 1280, 720});  // a camera set in the GUI layer does not move it
  r->drawSprite(white, 0, 150, 100);
  auto f = finish();
  EXPECT_EQ(f->at(150, 100), kWhite);
  // The first camera would have put the sprite here, at (150 - 100, 100 - 50). Red shows that the
  // GUI layer did not use it.
  EXPECT_EQ(f->at(50, 50), kRed);
  EXPECT_EQ(f->at(0, 0), kRed);
}

TEST_F(RendererTest, CameraCarriesOverToTheNextFrame) {
  // Set before beginFrame, which resets blend mode and global alpha but must leave the camera
  // alone.
  r->setCamera(Camera{100, 0, 1280, 720});
  r->beginFrame();
  r->drawSprite(white, 0, 100, 0);
  auto f = finish();
  EXPECT_EQ(f->at(0, 0), kWhite);
}

// ---------------------------------------------------------------------------
// Backgrounds
// ---------------------------------------------------------------------------

TEST_F(RendererTest, BackgroundTilesTheWholeView) {
  r->beginFrame();
  r->drawBackground(tile, 1, 0, 0);
  auto f = finish();
  // (3, 3) and (4, 4) sit on either side of the first tile seam, and (1279, 719) is the last pixel
  // of the view.
  for (auto [x, y] : {std::pair{0, 0}, {3, 3}, {4, 4}, {640, 361}, {1279, 719}})
    EXPECT_EQ(f->at(x, y), kBlue) << x << "," << y;
}

TEST_F(RendererTest, BackgroundFollowsTheCameraAndItsOffset) {
  // A 4x4 tile whose frame 0 is red: shifted by the camera, the view is still covered.
  r->beginFrame();
  // A negative position that is no multiple of the tile size: a plain remainder would have the
  // wrong sign and could leave a gap at an edge.
  r->setCamera(Camera{-1001, 3, 1280, 720});
  r->drawBackground(tile, 0, 2, 0);
  auto f = finish();
  EXPECT_EQ(f->at(0, 0), kRed);
  EXPECT_EQ(f->at(1279, 719), kRed);
}

TEST_F(RendererTest, BackgroundTakesTheGlobalAlpha) {
  r->beginFrame();
  r->setGlobalAlpha(0.5f);
  r->drawBackground(tile, 1, 0, 0);
  auto f = finish();
  // Blue at half alpha over black: 255 * 0.5 is about 128.
  EXPECT_TRUE(near(f->at(100, 100), Rgb{0, 0, 128})) << f->at(100, 100);
}

}  // namespace
