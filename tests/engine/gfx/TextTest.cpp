// Text in the game's fonts: Cyrillic glyphs, alignment, scale, angle and corner colours.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"

using namespace engine::gfx;
using namespace gfxtest;

namespace {

// Draws text on the renderer and judges it mostly by the box of lit pixels it leaves, since exact
// glyph shapes depend on the font. drawnBox opens a frame, draws white text and returns that box,
// so two calls can be compared without their pictures mixing. Other tests use textSize for the
// measured size, or sample pixels directly when colour matters. The alignment cases combine both,
// using the measured size to predict how far the lit box moves.
class TextTest : public RendererTest {
 protected:
  /// The lit box of one text drawn white on black.
  SDL_Rect drawnBox(Font font, const char* text, float x, float y, HAlign h, VAlign v, float xs = 1, float ys = 1,
                    float angle = 0) {
    r->beginFrame();
    r->drawText(font, text, x, y, h, v, xs, ys, angle, Corners::all(colours::white), 1);
    // Ends the frame and measures the lit pixels, not the text's layout box, which may be larger.
    return finish()->litBox();
  }
};

TEST_F(TextTest, FontsAreKnownByTheirGameNames) {
  Font f = Font::f1;
  for (auto [name, want] : {std::pair{"f1", Font::f1}, {"f6", Font::f6}, {"fontBig", Font::fontBig},
                            {"fontNormal", Font::fontNormal}}) {
    ASSERT_TRUE(fontByName(name, f)) << name;
    EXPECT_EQ(f, want);
  }
  // Unknown names are reported by the return value, so callers must check it before using the
  // font.
  EXPECT_FALSE(fontByName("f7", f));
  EXPECT_FALSE(fontByName("", f));
}

TEST_F(TextTest, CyrillicLettersAreRealGlyphs) {
  // Missing glyphs all draw as the same box; real letters differ from each other.
  r->beginFrame();
  // The two letters are drawn 200 px apart, so the same window of 120 by 100 pixels can be laid
  // over each and compared point by point.
  r->drawText(Font::fontBig, "Ж", 100, 100, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::white), 1);
  r->drawText(Font::fontBig, "Ш", 300, 100, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::white), 1);
  auto f = finish();
  int lit = 0, differ = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 0; x < 120; ++x) {
      const bool a = !(f->at(100 + x, y) == kBlack), b = !(f->at(300 + x, y) == kBlack);
      lit += a;
      differ += a != b;
    }
  // Guards the next check: two blank areas would not differ, but neither would they prove
  // anything.
  EXPECT_GT(lit, 200);
  EXPECT_GT(differ, 100);
}

TEST_F(TextTest, SizeGrowsWithTheTextAndTheFont) {
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0, wb = 0, hb = 0;
  r->textSize(Font::fontNormal, "Привет", w1, h1);
  r->textSize(Font::fontNormal, "Привет, мир", w2, h2);
  r->textSize(Font::fontBig, "Привет", wb, hb);
  EXPECT_GT(w1, 0);
  EXPECT_GT(h1, 0);
  EXPECT_GT(w2, w1);
  // Height comes from the font's line, not from the letters, so a comma or a longer text does not
  // change it.
  EXPECT_EQ(h2, h1);
  EXPECT_GT(wb, w1);
  EXPECT_GT(hb, h1);
  int we = -1, he = -1;
  r->textSize(Font::fontNormal, "", we, he);
  // Starting from -1 shows that the zero was really written.
  EXPECT_EQ(we, 0);
  EXPECT_EQ(he, h1);  // an empty text is still one line high
}

TEST_F(TextTest, LineBreaksStackLines) {
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  r->textSize(Font::f3, "Score", w1, h1);
  r->textSize(Font::f3, "Score\nScore", w2, h2);
  EXPECT_EQ(w2, w1);
  // Two pixels of slack allow for line spacing slightly smaller than the height of a single line.
  EXPECT_GE(h2, 2 * h1 - 2);
}

TEST_F(TextTest, DrawnTextStaysInsideItsBox) {
  int w = 0, h = 0;
  r->textSize(Font::f1, "Счёт 120", w, h);
  const SDL_Rect box = drawnBox(Font::f1, "Счёт 120", 200, 100, HAlign::Left, VAlign::Top);
  ASSERT_GT(box.w, 0);
  EXPECT_GE(box.x, 200);
  EXPECT_GE(box.y, 100);
  EXPECT_LE(box.x + box.w, 200 + w);
  EXPECT_LE(box.y + box.h, 100 + h);
  // A lower bound as well, so that a cut-off or mostly missing text cannot pass by fitting easily.
  EXPECT_GT(box.w, w / 2);
}

// One alignment and the place on the text box where the drawn point should fall. Centred text has
// 0.5 for both fractions, bottom right has 1 for both.
struct AlignCase {
  const char* name;
  HAlign h;
  VAlign v;
  float fx, fy;  // where the point sits on the text box, as fractions of its size
};

// Makes GoogleTest print the case name instead of the bytes of the struct.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class TextAlignment : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PutsThePointOnTheBox) {
  const AlignCase& c = GetParam();
  int w = 0, h = 0;
  r->textSize(Font::f4, "ДЖШ", w, h);
  // The top-left drawing is the reference. Lit pixels start somewhat inside the text box, and
  // comparing two drawings cancels that inset.
  const SDL_Rect left = drawnBox(Font::f4, "ДЖШ", 640, 360, HAlign::Left, VAlign::Top);
  const SDL_Rect box = drawnBox(Font::f4, "ДЖШ", 640, 360, c.h, c.v);
  // The box should move left by the fraction of the width: for a text 60 px wide, centring moves
  // it by 30. One pixel of tolerance covers rounding of odd sizes.
  EXPECT_NEAR(box.x, left.x - c.fx * w, 1.0);
  EXPECT_NEAR(box.y, left.y - c.fy * h, 1.0);
  EXPECT_EQ(box.w, left.w);
}

INSTANTIATE_TEST_SUITE_P(Text, TextAlignment,
                         ::testing::Values(AlignCase{"TopLeft", HAlign::Left, VAlign::Top, 0, 0},
                                           AlignCase{"Centred", HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
                                           AlignCase{"BottomRight", HAlign::Right, VAlign::Bottom, 1, 1},
                                           AlignCase{"TopCentre", HAlign::Center, VAlign::Top, 0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ScaleGrowsTheDrawnText) {
  const SDL_Rect one = drawnBox(Font::f2, "Уровень", 100, 100, HAlign::Left, VAlign::Top);
  const SDL_Rect two = drawnBox(Font::f2, "Уровень", 100, 100, HAlign::Left, VAlign::Top, 2, 3);
  ASSERT_GT(one.w, 0);
  // The tolerances leave room for edge pixels that become lit or dark when the text is enlarged.
  EXPECT_NEAR(two.w, 2 * one.w, 3);
  EXPECT_NEAR(two.h, 3 * one.h, 4);
}

TEST_F(TextTest, ScaleIsAboutTheAlignedPoint) {
  const SDL_Rect one = drawnBox(Font::f2, "OK", 640, 360, HAlign::Center, VAlign::Middle);
  const SDL_Rect two = drawnBox(Font::f2, "OK", 640, 360, HAlign::Center, VAlign::Middle, 2, 2);
  // Compares centres, because the edges move apart as the text grows. Dividing by 2.0 keeps the
  // half pixel of an odd width.
  EXPECT_NEAR(one.x + one.w / 2.0, two.x + two.w / 2.0, 2);
  EXPECT_NEAR(one.y + one.h / 2.0, two.y + two.h / 2.0, 2);
}

TEST_F(TextTest, QuarterTurnStandsTheTextUp) {
  const SDL_Rect flat = drawnBox(Font::f1, "Игра", 640, 360, HAlign::Center, VAlign::Middle);
  const SDL_Rect up = drawnBox(Font::f1, "Игра", 640, 360, HAlign::Center, VAlign::Middle, 1, 1, 90);
  // A quarter turn exchanges width and height.
  EXPECT_NEAR(up.w, flat.h, 3);
  EXPECT_NEAR(up.h, flat.w, 3);
}

TEST_F(TextTest, FourCornerColoursShadeTheText) {
  // A row of full blocks is a solid rectangle, so its corners show the corner colours.
  r->beginFrame();
  // The corners run clockwise from the top left: red, lime, blue, white.
  Corners c{colours::red, colours::lime, colours::blue, colours::white};
  r->drawText(Font::fontBig, "█████", 100, 100, HAlign::Left, VAlign::Top, 1, 1, 0, c, 1);
  auto f = finish();
  const SDL_Rect box = f->litBox();
  ASSERT_GT(box.w, 20);
  auto dominant = [&](int x, int y) { return f->at(x, y); };
  // Samples lie two pixels inside the box to avoid its edge. The right and bottom bounds are
  // exclusive, hence the 3.
  const Rgb tl = dominant(box.x + 2, box.y + 2), tr = dominant(box.x + box.w - 3, box.y + 2);
  const Rgb br = dominant(box.x + box.w - 3, box.y + box.h - 3), bl = dominant(box.x + 2, box.y + box.h - 3);
  // The limits are loose because the shading has already begun to mix the corners at these points.
  EXPECT_GT(tl.r, 180) << tl;
  EXPECT_LT(tl.g, 80) << tl;
  EXPECT_GT(tr.g, 180) << tr;
  EXPECT_LT(tr.r, 80) << tr;
  EXPECT_GT(br.b, 180) << br;
  EXPECT_LT(br.g, 80) << br;
  EXPECT_GT(bl.r, 150) << bl;
  EXPECT_GT(bl.g, 150) << bl;
}

TEST_F(TextTest, OneColourTintsAndAlphaFades) {
  r->beginFrame();
  r->drawText(Font::fontBig, "█", 100, 100, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::yellow), 0.5f);
  auto f = finish();
  const SDL_Rect box = f->litBox();
  ASSERT_GT(box.w, 5);
  // Yellow at half alpha over black: red and green fall to about 128 and blue stays 0.
  EXPECT_TRUE(near(f->at(box.x + box.w / 2, box.y + box.h / 2), Rgb{128, 128, 0}))
      << f->at(box.x + box.w / 2, box.y + box.h / 2);
}

TEST_F(TextTest, EmptyTextAndZeroAlphaDrawNothing) {
  r->beginFrame();
  r->drawText(Font::f1, "", 100, 100, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::white), 1);
  // Not empty, so here only the zero alpha keeps the frame dark.
  r->drawText(Font::f1, "hidden", 100, 100, HAlign::Left, VAlign::Top, 1, 1, 0, Corners::all(colours::white), 0);
  EXPECT_EQ(finish()->litBox().w, 0);
}

TEST_F(TextTest, ManyDifferentTextsKeepDrawing) {
  // More distinct texts than the cache holds: old ones are dropped and drawn again on demand.
  for (int i = 0; i < 400; ++i) {
    int w = 0, h = 0;
    r->textSize(Font::f5, std::to_string(i), w, h);
    ASSERT_GT(w, 0) << i;
  }
  // "0" was the first text measured, so it is the oldest of the 400 and has to be made again if it
  // was dropped.
  const SDL_Rect box = drawnBox(Font::f5, "0", 10, 10, HAlign::Left, VAlign::Top);
  EXPECT_GT(box.w, 0);
}

}  // namespace
