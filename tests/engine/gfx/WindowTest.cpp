// The window backend on whatever video driver the test runs under (CTest: dummy).
#include <gtest/gtest.h>

#include "GfxTestSupport.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

TEST(RendererWindow, DrawsTheViewAndMapsWindowPointsThroughTheLetterbox) {
  auto r = Renderer::createWindow("test");
  if (!r) GTEST_SKIP() << "no video driver here";
  TempDir dir;
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(r->loadAssets(dir.path().string()));
  ::testing::internal::GetCapturedStderr();
  r->beginFrame();
  r->drawRect(10, 20, 30, 40, colours::lime, 1);
  r->endFrame();
  ASSERT_TRUE(r->screenshot(dir.file("w.png")));
  Frame f(dir.file("w.png"));
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.width(), kViewWidth);  // the application surface, whatever the window's size
  EXPECT_EQ(f.at(20, 30), kGreen);
  EXPECT_EQ(f.at(50, 30), kBlack);

  SDL_Window* window = SDL_RenderGetWindow(r->sdlRenderer());
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 2560, 720);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  float vx = 0, vy = 0;
  r->windowToView(w / 2, h / 2, vx, vy);
  EXPECT_NEAR(vx, 640, 1);
  EXPECT_NEAR(vy, 360, 1);
  if (w == 2560 && h == 720) {
    r->windowToView(640, 0, vx, vy);  // left edge of the letterboxed view
    EXPECT_FLOAT_EQ(vx, 0);
  }
  r->beginFrame();
  r->endFrame();  // presents into the resized window
}

}  // namespace
