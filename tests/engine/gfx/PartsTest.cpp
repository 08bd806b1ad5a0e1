// The renderer's smaller parts: sprite placement, frame grids, the sprite table, the text cache.
#include <gtest/gtest.h>

#include "engine/gfx/Colour.h"
#include "engine/gfx/FrameGrid.h"
#include "engine/gfx/SpriteQuad.h"
#include "engine/gfx/SpriteTable.h"
#include "engine/gfx/TextCache.h"

using namespace engine::gfx;

namespace {

// Checks the renderer's building blocks by calling them directly, without drawing a frame.
// Placement and grid tests compare computed rectangles with hand-worked numbers, and one wraps a
// real SDL surface and reads its pixels. The sprite table and text cache tests depend on call
// order, since earlier adds, releases and lookups decide which id or entry survives. Empty Texture
// objects stand in for images there.
TEST(GfxSpriteQuad, UnrotatedQuadsSnapToWholePixels) {
  // The origin (10, 5) leaves the corner at (90.4, 45.6), which rounds to (90, 46).
  const SpriteQuad q = placeSprite(20, 10, 10, 5, 100.4f, 50.6f, 1, 1, 0);
  EXPECT_FALSE(q.rotated);
  EXPECT_EQ(q.flip, SDL_FLIP_NONE);
  EXPECT_FLOAT_EQ(q.dst.x, 90);
  EXPECT_FLOAT_EQ(q.dst.y, 46);
  EXPECT_FLOAT_EQ(q.dst.w, 20);
  EXPECT_FLOAT_EQ(q.dst.h, 10);
}

TEST(GfxSpriteQuad, MirroringKeepsTheOriginInPlace) {
  // Origin 5 px from the left: mirrored, it is 5 px from the right.
  const SpriteQuad q = placeSprite(20, 10, 5, 0, 100, 100, -2, 1, 0);
  EXPECT_EQ(q.flip, SDL_FLIP_HORIZONTAL);
  EXPECT_FLOAT_EQ(q.dst.w, 40);
  // At scale 2 the origin lies 10 px from the left of a 40 px sprite. Mirrored it lies at 40 - 10
  // = 30, so the left edge is 100 - 30 = 70.
  EXPECT_FLOAT_EQ(q.centre.x, 30);
  EXPECT_FLOAT_EQ(q.dst.x, 70);
  const SpriteQuad v = placeSprite(20, 10, 0, 2, 100, 100, 1, -1, 0);
  EXPECT_EQ(v.flip, SDL_FLIP_VERTICAL);
  // The origin's 2 px from the top become 10 - 2 = 8 when flipped, and 100 - 8 = 92.
  EXPECT_FLOAT_EQ(v.dst.y, 92);
}

TEST(GfxSpriteQuad, RotationTurnsTheOtherWayForSdl) {
  const SpriteQuad q = placeSprite(20, 10, 10, 5, 100, 100, 1, 1, 30);
  EXPECT_TRUE(q.rotated);
  // Positive angles here turn counter-clockwise while SDL's turn clockwise, hence the changed
  // sign.
  EXPECT_DOUBLE_EQ(q.sdlAngle, -30);
  EXPECT_FLOAT_EQ(q.centre.x, 10);
  EXPECT_FLOAT_EQ(q.centre.y, 5);
  EXPECT_FLOAT_EQ(q.dst.x, 90);
  // Two full turns count as no rotation.
  EXPECT_FALSE(placeSprite(20, 10, 0, 0, 0, 0, 1, 1, 720).rotated);
}

TEST(GfxFrameGrid, WideStripsWrapIntoRows) {
  EXPECT_EQ(gridColumns(10, 100, 0), 10);      // no limit
  EXPECT_EQ(gridColumns(10, 100, 4096), 10);   // fits
  EXPECT_EQ(gridColumns(10, 100, 450), 4);     // wraps
  EXPECT_EQ(gridColumns(10, 1000, 450), 1);    // a frame wider than the limit still gets a column
  // Frame 5 in four columns is column 1 of row 1, so it starts at (100, 30).
  const SDL_Rect r = frameRect(5, 4, 100, 30);
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 30);
}

TEST(GfxFrameGrid, WrappedStripKeepsEveryFrame) {
  SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 5 * 4, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(strip, nullptr);
  for (int f = 0; f < 5; ++f) {
    SDL_Rect r{f * 4, 0, 4, 3};
    // Each frame gets its own low byte to identify it, and half alpha so that blending would
    // change the stored value.
    SDL_FillRect(strip, &r, 0x80000000u | static_cast<Uint32>(f + 1));
  }
  SDL_Surface* grid = wrapStrip(strip, 4, 3, 5, 2);
  ASSERT_NE(grid, nullptr);
  // Five frames in two columns need three rows: 2 * 4 by 3 * 3 pixels.
  EXPECT_EQ(grid->w, 8);
  EXPECT_EQ(grid->h, 9);
  for (int f = 0; f < 5; ++f) {
    const SDL_Rect r = frameRect(f, 2, 4, 3);
    // The pitch is in bytes, so the row offset is added before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(grid->pixels) + (r.y + 1) * grid->pitch);
    EXPECT_EQ(row[r.x + 2], 0x80000000u | static_cast<Uint32>(f + 1)) << f;  // alpha copied, not blended
  }
  SDL_FreeSurface(grid);
  SDL_FreeSurface(strip);
}

TEST(GfxSpriteTable, NamesFindManifestSpritesOnly) {
  SpriteTable t;
  SpriteInfo a;
  a.name = "sA";
  const SpriteId ida = t.add(a, Texture(), false);
  SpriteInfo d;
  d.name = "sA";  // a dynamic sprite never takes over a name
  const SpriteId idd = t.add(d, Texture(), true);
  EXPECT_EQ(t.byName("sA"), ida);
  EXPECT_NE(ida, idd);
  EXPECT_EQ(t.byName("sB"), kNoSprite);
  EXPECT_EQ(t.dynamicCount(), 1);
  // Only dynamic sprites can be released; a manifest sprite stays.
  EXPECT_FALSE(t.release(ida));
  EXPECT_TRUE(t.release(idd));
  EXPECT_EQ(t.find(idd), nullptr);
  EXPECT_EQ(t.find(-5), nullptr);
  EXPECT_EQ(t.find(999), nullptr);
}

TEST(GfxSpriteTable, ReleasedIdsWaitBeforeReuse) {
  SpriteTable t;
  const SpriteId first = t.add(SpriteInfo{}, Texture(), true);
  t.release(first);
  std::vector<SpriteId> seen;
  // Each pass puts one more released id behind the first.
  for (std::size_t i = 0; i < SpriteTable::kReuseDelay; ++i) {
    const SpriteId id = t.add(SpriteInfo{}, Texture(), true);
    EXPECT_NE(id, first);
    t.release(id);
  }
  // Only once enough ids have been released after it does the first come back.
  EXPECT_EQ(t.add(SpriteInfo{}, Texture(), true), first);
}

TEST(GfxSpriteTable, ColumnsDefaultToOneRow) {
  SpriteTable t;
  SpriteInfo s;
  s.frames = 7;
  // Without a column count the table takes the number of frames.
  EXPECT_EQ(t.find(t.add(s, Texture(), false))->columns, 7);
  EXPECT_EQ(t.find(t.add(s, Texture(), false, 3))->columns, 3);
}

TEST(GfxTextCache, DropsTheLeastRecentlyDrawn) {
  TextCache cache(2);
  cache.insert(0, "a", TextImage{Texture(), 1, 1});
  cache.insert(0, "b", TextImage{Texture(), 2, 2});
  ASSERT_NE(cache.find(0, "a"), nullptr);  // "a" is now the most recent
  // A third entry exceeds the limit of two, so "b", now the least recently used, goes.
  cache.insert(1, "a", TextImage{Texture(), 3, 3});
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find(0, "b"), nullptr);
  ASSERT_NE(cache.find(0, "a"), nullptr);
  EXPECT_EQ(cache.find(0, "a")->width, 1);
  EXPECT_EQ(cache.find(1, "a")->width, 3);  // same text, other font: its own entry
}

TEST(GfxColour, ParsesAndPrintsHex) {
  EXPECT_EQ(Colour::parse("#FF8000"), Colour::hex(0xFF8000));
  EXPECT_EQ(Colour::parse("00ff00"), colours::lime);
  EXPECT_EQ(Colour::hex(0x0A0B0C).toHex(), "#0A0B0C");
  // "+12345" has the right length but a sign is not a hex digit.
  for (const char* bad : {"", "#", "#FFF", "#GGGGGG", "#FF00001", "+12345"}) EXPECT_FALSE(Colour::parse(bad)) << bad;
}

}  // namespace
