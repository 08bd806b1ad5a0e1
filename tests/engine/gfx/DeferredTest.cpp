// The headless renderer keeps frames as command lists and rasterises one only when it
// is looked at. Everything here runs the same calls on it and on a headless renderer
// that rasterises every frame, and wants the same bytes from both.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "engine/gfx/HeadlessRenderer.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DeferredTest : public RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    lazy = dynamic_cast<RendererCore*>(r.get());
    ASSERT_NE(lazy, nullptr);
    ASSERT_EQ(lazy->rasterise(), Rasterise::WhenObserved);
    auto every = std::make_unique<HeadlessRenderer>(Rasterise::EveryFrame);
    ASSERT_TRUE(every->open());
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(every->loadAssets(dir.path().string()));
    ::testing::internal::GetCapturedStderr();
    eager = std::move(every);
    // The same manifest gives the same ids, so one scene can drive both renderers.
    ASSERT_EQ(eager->sprite("sBlock"), block);
    ASSERT_EQ(eager->sprite("sTile"), tile);
    writePng(dir.file("badge.png"), 6, 4, [](int x, int) { return x < 3 ? 0xFF00FF00u : 0x80FF00FFu; });
    badgePng = readBytes(dir.file("badge.png"));
  }

  /// The last frame of each renderer as PNG bytes.
  std::vector<char> png(Renderer& renderer, const std::string& name) {
    const std::string path = dir.file(name);
    EXPECT_TRUE(renderer.screenshot(path));
    return readBytes(path);
  }
  /// Runs the scene on both renderers; their screenshots must be the same bytes.
  void expectSameShots(const std::function<void(Renderer&)>& scene) {
    scene(*r);
    scene(*eager);
    const std::vector<char> a = png(*r, "lazy.png"), b = png(*eager, "eager.png");
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "deferred and immediate frames differ";
  }
  SpriteId loadBadge(Renderer& renderer) { return renderer.spriteFromMemory(badgePng.data(), badgePng.size()); }

  RendererCore* lazy = nullptr;
  std::unique_ptr<Renderer> eager;
  std::vector<char> badgePng;
};

// A frame using every kind of call and state: camera zoom, backgrounds, blends, global
// alpha, tints, mirrored and rotated sprites, shaded and rotated text, lines, the GUI layer.
void busyFrame(Renderer& g, int t, SpriteId block, SpriteId arrow, SpriteId white, SpriteId tile) {
  g.beginFrame();
  g.setCamera(Camera{float(t * 3), 20, 640, 360});
  g.drawRect(0, 0, 1280, 720, colours::purple, 1);
  g.drawBackground(tile, t, 5, 3);
  g.setGlobalAlpha(0.6f);
  g.drawBackground(tile, t + 1, 1, 0);
  g.setGlobalAlpha(1);
  for (int i = 0; i < 12; ++i) {
    DrawParams p;
    p.xscale = i % 3 == 0 ? -1.5f : 1.25f;
    p.yscale = i % 4 == 0 ? -1 : 2;
    p.angle = float(i * 17 + t);
    p.tint = i % 2 ? colours::cyan : colours::white;
    p.alpha = 0.3f + float(i) / 20;
    g.drawSprite(i % 2 ? arrow : block, i + t, float(60 + i * 40), float(80 + (i * 37) % 200), p);
  }
  g.setBlend(Blend::Additive);
  for (int i = 0; i < 20; ++i) g.drawSprite(white, 0, float(300 + i * 5), float(150 + i * 3), DrawParams{3, 2, 0, colours::yellow, 0.4f});
  g.drawLine(10, 10, 600, float(300 + t), 4, colours::red, colours::blue, 0.8f);
  g.setBlend(Blend::Normal);
  g.drawText(Font::f2, "Счёт 42", 100, 40, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::yellow), 1);
  g.drawText(Font::fontBig, "Ж\nline two", 400, 200, HAlign::Center, VAlign::Middle, 1.5f, -1, float(10 + t),
             Corners{colours::red, colours::lime, colours::blue, colours::white}, 0.9f);
  g.drawRect(500, 300, -80, 40, colours::lime, 0.5f);
  g.beginGui();
  g.setGlobalAlpha(0.75f);
  g.drawRect(0, 680, 1280, 40, colours::silver, 1);
  g.drawText(Font::f1, "GUI", 1270, 710, HAlign::Right, VAlign::Bottom, 2, 2, 0, Corners::all(colours::black), 1);
  g.drawLine(0, 690, 1279, 690, 1, colours::magenta, colours::magenta, 1);
  g.setGlobalAlpha(1);
  g.drawSprite(block, 1, 640, 360);
  g.endFrame();
}

TEST_F(DeferredTest, FramesWaitUntilLookedAt) {
  r->beginFrame();
  r->drawSprite(block, 0, 10, 10);
  r->endFrame();
  EXPECT_TRUE(lazy->framePending());
  EXPECT_EQ(lazy->framesRasterised(), 0);
  for (int i = 0; i < 5; ++i) busyFrame(*r, i, block, arrow, white, tile);
  EXPECT_EQ(lazy->framesRasterised(), 0);  // nobody looked at any of them
  auto f = shot();
  EXPECT_FALSE(lazy->framePending());
  EXPECT_EQ(lazy->framesRasterised(), 1);
  EXPECT_NE(f->at(640, 365), kBlack);  // the last frame's block, not the first frame's
  shot();
  EXPECT_EQ(lazy->framesRasterised(), 1);  // the same frame again: already drawn
  r->sdlRenderer();
  EXPECT_EQ(lazy->framesRasterised(), 1);
}

TEST_F(DeferredTest, RawRendererAccessDrawsTheWaitingFrame) {
  r->beginFrame();
  r->drawRect(0, 0, 10, 10, colours::red, 1);
  r->endFrame();
  ASSERT_NE(r->sdlRenderer(), nullptr);
  EXPECT_FALSE(lazy->framePending());
}

TEST_F(DeferredTest, BusyFramesMatchImmediateDrawing) {
  // Single frames, and the last of a run of frames nobody looked at in between.
  for (int frames : {1, 7}) {
    SCOPED_TRACE(frames);
    expectSameShots([&](Renderer& g) {
      for (int t = 0; t < frames; ++t) busyFrame(g, t, block, arrow, white, tile);
    });
    EXPECT_EQ(shot()->litBox().w, kViewWidth);
  }
}

TEST_F(DeferredTest, ScreenshotBetweenFramesMatchesEveryTime) {
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    expectSameShots([&](Renderer& g) { busyFrame(g, t, block, arrow, white, tile); });
  }
}

TEST_F(DeferredTest, DrawingOutsideAFrameIsDropped) {
  expectSameShots([&](Renderer& g) {
    g.drawRect(0, 0, 100, 100, colours::red, 1);  // before any frame
    g.beginFrame();
    g.drawRect(200, 0, 100, 100, colours::blue, 1);
    g.beginFrame();  // a frame started again
    g.drawRect(400, 0, 100, 100, colours::lime, 1);
    g.endFrame();
    g.drawRect(600, 0, 100, 100, colours::white, 1);  // after the end: belongs to no frame shown
  });
  auto f = shot();
  EXPECT_EQ(f->at(50, 50), kBlack);
  EXPECT_EQ(f->at(250, 50), kBlack);
  EXPECT_EQ(f->at(450, 50), kGreen);
  EXPECT_EQ(f->at(650, 50), kBlack);
}

TEST_F(DeferredTest, CaptureOfTheDeferredFrameIsWhatWasDrawn) {
  r->beginFrame();
  r->drawSprite(block, 0, 10, 10);
  r->drawRect(30, 10, 10, 10, colours::lime, 1);
  r->endFrame();
  ASSERT_TRUE(lazy->framePending());
  r->beginFrame();
  r->drawRect(0, 0, 1280, 720, colours::blue, 1);
  const SpriteId piece = r->capture(10, 10, 30, 10);
  ASSERT_NE(piece, kNoSprite);
  EXPECT_EQ(lazy->framesRasterised(), 1);
  r->drawSprite(piece, 0, 500, 500);
  r->endFrame();
  auto f = shot();
  EXPECT_EQ(f->at(505, 505), kRed);
  EXPECT_EQ(f->at(525, 505), kGreen);
  EXPECT_EQ(f->at(535, 505), kBlue);
}

TEST_F(DeferredTest, AllCapturesOfOneFrameShareOneRasterisation) {
  busyFrame(*r, 0, block, arrow, white, tile);
  std::vector<SpriteId> pieces;
  for (int i = 0; i < 19; ++i) pieces.push_back(r->capture(i * 30, i * 20, 64, 32));
  EXPECT_EQ(lazy->framesRasterised(), 1);
  for (SpriteId id : pieces) r->releaseSprite(id);
  EXPECT_EQ(r->dynamicSpriteCount(), 0);
}

TEST_F(DeferredTest, ReleasedCaptureStillShowsInTheWaitingFrame) {
  // Released after its frame ended, and released while its frame was still being drawn.
  for (bool duringFrame : {false, true}) {
    SCOPED_TRACE(duringFrame);
    expectSameShots([&](Renderer& g) {
      g.beginFrame();
      g.drawRect(0, 0, 40, 40, colours::lime, 1);
      g.endFrame();
      g.beginFrame();
      const SpriteId piece = g.capture(0, 0, 40, 40);
      g.drawSprite(piece, 0, 300, 300);
      if (duringFrame) g.releaseSprite(piece);
      g.endFrame();
      if (!duringFrame) g.releaseSprite(piece);
      EXPECT_EQ(g.info(piece), nullptr);
    });
    EXPECT_EQ(shot()->at(320, 320), kGreen);
    EXPECT_EQ(r->dynamicSpriteCount(), 0);
  }
}

TEST_F(DeferredTest, AReusedIdDoesNotChangeTheWaitingFrame) {
  const SpriteId badge = loadBadge(*r);
  ASSERT_NE(badge, kNoSprite);
  r->beginFrame();
  r->drawSprite(badge, 0, 100, 100);
  r->endFrame();
  r->releaseSprite(badge);
  // Enough releases after it that its id comes round again, for a different image.
  writePng(dir.file("red.png"), 6, 4, [](int, int) { return 0xFFFF0000u; });
  const std::vector<char> red = readBytes(dir.file("red.png"));
  for (std::size_t i = 0; i < SpriteTable::kReuseDelay; ++i)
    r->releaseSprite(r->spriteFromMemory(red.data(), red.size()));
  const SpriteId again = r->spriteFromMemory(red.data(), red.size());
  ASSERT_EQ(again, badge);
  ASSERT_TRUE(lazy->framePending());
  auto f = shot();
  EXPECT_EQ(f->at(98, 100), kGreen);
  EXPECT_NE(f->at(101, 100), kRed);
}

TEST_F(DeferredTest, OriginMovedAfterTheFrameDoesNotMoveItsSprite) {
  expectSameShots([&](Renderer& g) {
    const SpriteId badge = loadBadge(g);
    g.beginFrame();
    g.drawSprite(badge, 0, 100, 100);
    g.endFrame();
    g.setOrigin(badge, 0, 0);
  });
  auto f = shot();
  EXPECT_EQ(f->at(97, 98), kGreen);  // where the centred origin put it
  EXPECT_EQ(f->at(104, 102), kBlack);
}

TEST_F(DeferredTest, GlitchLikeCapturesAcrossFramesMatchImmediateDrawing) {
  // As the screen glitch does: each frame replaces every piece with a fresh capture of
  // the previous frame (releasing the old piece first) and draws the pieces shifted.
  expectSameShots([&](Renderer& g) {
    std::array<SpriteId, 19> pieces;
    pieces.fill(kNoSprite);
    busyFrame(g, 0, block, arrow, white, tile);
    for (int t = 1; t <= 30; ++t) {
      g.beginFrame();
      g.drawBackground(tile, t, 0, 0);
      g.drawSprite(arrow, 0, float(40 * t), 300, DrawParams{2, 2, float(t * 12), colours::white, 1});
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] != kNoSprite) g.releaseSprite(pieces[i]);
        const int k = static_cast<int>(i);
        pieces[i] = g.capture((k * 61 + t * 13) % 1100, (k * 37 + t * 7) % 650, 4 + (k * 29 + t) % 250,
                              4 + (k * 11 + t) % 60);
      }
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int k = static_cast<int>(i);
        g.drawSprite(pieces[i], 0, float((k * 61 + t * 13) % 1100 + (k % 5) * 8 - 16),
                     float((k * 37 + t * 7) % 650 + (k % 3) * 8 - 8));
      }
      g.endFrame();
    }
    for (SpriteId id : pieces) g.releaseSprite(id);
    EXPECT_EQ(g.dynamicSpriteCount(), 0);
  });
  EXPECT_EQ(lazy->framesRasterised(), 31);  // each captured once; the last for the screenshot
}

TEST_F(DeferredTest, TextDroppedFromTheCacheStillShowsInTheWaitingFrame) {
  // More other texts than the cache holds push the drawn one out before it is rasterised:
  // measured between frames, and drawn in the next frame that is being recorded.
  for (bool inNextFrame : {false, true}) {
    SCOPED_TRACE(inNextFrame);
    expectSameShots([&](Renderer& g) {
      g.beginFrame();
      g.drawText(Font::fontBig, "Уровень 7", 200, 200, HAlign::Left, VAlign::Top, 1, 1, 0,
                 Corners::all(colours::white), 1);
      g.drawText(Font::f3, "shaded", 200, 400, HAlign::Left, VAlign::Top, 1, 1, 20,
                 Corners{colours::red, colours::lime, colours::blue, colours::white}, 1);
      g.endFrame();
      if (inNextFrame) g.beginFrame();
      for (int i = 0; i < 300; ++i) {
        const std::string other = "other " + std::to_string(i);
        int w = 0, h = 0;
        if (inNextFrame)
          g.drawText(Font::f1, other, 0, 0, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::white), 1);
        else
          g.textSize(Font::f1, other, w, h);
      }
    });
    EXPECT_GT(shot()->litBox().w, 100);
  }
}

TEST_F(DeferredTest, FontReloadWhileAFrameWaits) {
  expectSameShots([&](Renderer& g) {
    g.beginFrame();
    g.drawText(Font::f4, "Жизни: 3", 50, 50, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::cyan), 1);
    g.endFrame();
    ::testing::internal::CaptureStderr();
    g.loadAssets(dir.path().string());  // closes and reopens the fonts, emptying the text cache
    ::testing::internal::GetCapturedStderr();
  });
  EXPECT_GT(shot()->litBox().w, 50);
}

}  // namespace
