// Lines of a given width shaded from one colour to the other.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "engine/gfx/LineMesh.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

// Draws lines through the renderer and reads pixels back, then calls buildLineMesh directly to
// check the geometry. The renderer tests open a frame, draw, and call finish() to get the picture
// they sample. The mesh tests pass in two vectors, which the builder fills with vertices in pairs
// across the line and six indices per segment.
TEST_F(RendererTest, LineIsShadedFromEndToEnd) {
  r->beginFrame();
  r->drawLine(100, 100, 400, 100, 1, colours::red, colours::blue, 1);
  auto f = finish();
  // The line ends at x = 400, so 399 is the last pixel sampled. At 250, halfway along, red and
  // blue each come to about 128.
  const Rgb start = f->at(100, 100), mid = f->at(250, 100), end = f->at(399, 100);
  EXPECT_GT(start.r, 245) << start;
  EXPECT_LT(start.b, 10) << start;
  EXPECT_GT(end.b, 245) << end;
  EXPECT_LT(end.r, 10) << end;
  EXPECT_NEAR(mid.r, 128, 6) << mid;
  EXPECT_NEAR(mid.b, 128, 6) << mid;
  EXPECT_EQ(f->at(250, 99), kBlack);
  EXPECT_EQ(f->at(250, 101), kBlack);
}

TEST_F(RendererTest, LineWidthIsAcrossTheLine) {
  r->beginFrame();
  r->drawLine(100, 200, 100, 400, 5, colours::white, colours::white, 1);
  auto f = finish();
  int lit = 0;
  // Counting lit pixels over 20 columns checks the width without fixing which columns are lit.
  for (int x = 90; x < 110; ++x) lit += f->at(x, 300) == kWhite;
  EXPECT_EQ(lit, 5);
  EXPECT_EQ(f->at(100, 300), kWhite);
}

TEST_F(RendererTest, SlantedLineHasBothEndColours) {
  r->beginFrame();
  r->drawLine(100, 100, 600, 500, 3, colours::lime, colours::magenta, 1);
  auto f = finish();
  const Rgb a = f->at(101, 101), b = f->at(599, 499);
  EXPECT_GT(a.g, 240) << a;
  EXPECT_GT(b.r, 240) << b;
  EXPECT_LT(b.g, 15) << b;
  EXPECT_EQ(f->at(600, 100), kBlack);  // nothing off the line
  EXPECT_EQ(f->at(100, 500), kBlack);
}

TEST_F(RendererTest, LineAlphaAndGlobalAlphaFade) {
  r->beginFrame();
  r->setGlobalAlpha(0.5f);
  // Line alpha and global alpha multiply: 0.5 * 0.5 * 255 is about 64.
  r->drawLine(100, 100, 300, 100, 2, colours::white, colours::white, 0.5f);
  auto f = finish();
  EXPECT_TRUE(near(f->at(200, 100), Rgb{64, 64, 64})) << f->at(200, 100);
}

TEST(GfxLineMesh, LongLinesGoAsShortSegments) {
  std::vector<SDL_Vertex> v;
  std::vector<int> i;
  buildLineMesh({0, 0}, {1000, 700}, 1, {255, 0, 0, 255}, {0, 0, 255, 255}, v, i);
  const int segments = static_cast<int>(i.size() / 6);
  EXPECT_GE(segments, static_cast<int>(std::hypot(1000.0, 700.0) / kMaxLineSegment));
  // Vertices k and k - 2 lie on the same side of neighbouring cross-sections, so their distance is
  // one segment's length.
  for (std::size_t k = 2; k < v.size(); k += 2)
    EXPECT_LE(std::hypot(v[k].position.x - v[k - 2].position.x, v[k].position.y - v[k - 2].position.y),
              kMaxLineSegment + 0.01f);
  EXPECT_EQ(v.front().color.r, 255);
  EXPECT_EQ(v.back().color.b, 255);
  EXPECT_EQ(v.back().color.r, 0);
}

TEST(GfxLineMesh, DegenerateLinesAreEmpty) {
  // Both vectors start filled, so they end up empty only if the builder clears old contents.
  std::vector<SDL_Vertex> v{SDL_Vertex{}};
  std::vector<int> i{1};
  buildLineMesh({5, 5}, {5, 5}, 3, {}, {}, v, i);
  EXPECT_TRUE(v.empty());
  EXPECT_TRUE(i.empty());
  buildLineMesh({5, 5}, {50, 5}, 0, {}, {}, v, i);
  EXPECT_TRUE(i.empty());
}

TEST(GfxLineMesh, HairlinesAreOnePixelWithFadedAlpha) {
  std::vector<SDL_Vertex> v;
  std::vector<int> i;
  // Half a pixel of width becomes one pixel at half the alpha: 200 * 0.5 = 100.
  buildLineMesh({0, 0}, {10, 0}, 0.5f, {255, 255, 255, 200}, {255, 255, 255, 200}, v, i);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[0].position.y - v[1].position.y, 1.0f);
  EXPECT_EQ(v[0].color.a, 100);
}

}  // namespace
