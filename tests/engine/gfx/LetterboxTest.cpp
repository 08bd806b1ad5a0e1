// Where the 1280x720 view sits in windows of other sizes, and window points back to view points.
#include <gtest/gtest.h>

#include "engine/gfx/Letterbox.h"
#include "engine/gfx/Renderer.h"

using namespace engine::gfx;

namespace {

struct BoxCase {
  int w, h;
  SDL_Rect want;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class LetterboxFit : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxFit, CentresTheLargestView) {
  const BoxCase& c = GetParam();
  const SDL_Rect box = letterbox(c.w, c.h);
  EXPECT_EQ(box.x, c.want.x);
  EXPECT_EQ(box.y, c.want.y);
  EXPECT_EQ(box.w, c.want.w);
  EXPECT_EQ(box.h, c.want.h);
}

INSTANTIATE_TEST_SUITE_P(Letterbox, LetterboxFit,
                         ::testing::Values(BoxCase{1280, 720, {0, 0, 1280, 720}},     // exact
                                           BoxCase{1920, 1080, {0, 0, 1920, 1080}},   // same shape, larger
                                           BoxCase{640, 360, {0, 0, 640, 360}},       // same shape, smaller
                                           BoxCase{1280, 1024, {0, 152, 1280, 720}},  // taller: bars above and below
                                           BoxCase{2560, 720, {640, 0, 1280, 720}},   // wider: bars at the sides
                                           BoxCase{800, 600, {0, 75, 800, 450}}));

TEST(Letterbox, WindowPointsMapToViewPoints) {
  float vx = 0, vy = 0;
  outputToView(1280, 1024, 0, 152, vx, vy);  // top-left of the view
  EXPECT_FLOAT_EQ(vx, 0);
  EXPECT_FLOAT_EQ(vy, 0);
  outputToView(1280, 1024, 640, 512, vx, vy);  // window centre is view centre
  EXPECT_FLOAT_EQ(vx, 640);
  EXPECT_FLOAT_EQ(vy, 360);
  outputToView(1920, 1080, 960, 540, vx, vy);
  EXPECT_FLOAT_EQ(vx, 640);
  EXPECT_FLOAT_EQ(vy, 360);
  outputToView(2560, 720, 1920, 720, vx, vy);  // bottom-right corner of the view
  EXPECT_FLOAT_EQ(vx, 1280);
  EXPECT_FLOAT_EQ(vy, 720);
  outputToView(2560, 720, 100, 0, vx, vy);  // on a bar: beyond the view
  EXPECT_LT(vx, 0);
}

TEST(Letterbox, EmptyWindowMapsOneToOne) {
  float vx = 0, vy = 0;
  outputToView(0, 0, 12, 34, vx, vy);
  EXPECT_FLOAT_EQ(vx, 12);
  EXPECT_FLOAT_EQ(vy, 34);
}

TEST(Letterbox, HeadlessWindowIsTheView) {
  auto r = Renderer::createHeadless();
  ASSERT_NE(r, nullptr);
  float vx = 0, vy = 0;
  r->windowToView(321, 123, vx, vy);
  EXPECT_FLOAT_EQ(vx, 321);
  EXPECT_FLOAT_EQ(vy, 123);
  r->toggleFullscreen();  // nothing to toggle; must not fail
  EXPECT_NE(r->sdlRenderer(), nullptr);
}

}  // namespace
