/*
 * Composes four 1280x720 mock-ups from finished sprite strips and saves them as one 2560x1440 PNG.
 * Three functions place sprites by name at fixed coordinates, and the call order is the layering,
 * later draws landing on top. They share one lookup object that remembers whether a name was
 * missing; drawing carries on after a miss, and the flag is read once at the end to decide whether
 * to save.
 */
#include "ScenePreview.h"

#include <cmath>
#include <cstdio>

#include "Text.h"

namespace assetgen {
namespace {

// Holds references only, so both vectors must outlive it. They are parallel: strips_[i] must hold
// the frames of specs_[i].
class Scene {
 public:
  Scene(const std::vector<SpriteSpec>& entries, const std::vector<Strip>& strips) : specs_(entries), strips_(strips) {}
  bool ok() const { return ok_; }
  /// Draws frame `f` of sprite `name` with its origin at (x, y).
  void put(Canvas& c, const std::string& name, int f, float x, float y, Blend mode = Blend::Over, float alpha = 1,
           Col tint = palette::kWhite) {
    for (std::size_t i = 0; i < specs_.size(); ++i)
      if (specs_[i].name == name) {
        const Strip& s = strips_[i];
        // The frame number wraps, so frame 6 of a 4-frame strip shows frame 2; the strip must not
        // be empty, as its size is the divisor.
        c.draw(s[static_cast<std::size_t>(f) % s.size()], static_cast<int>(std::lround(x - specs_[i].originX)),
               static_cast<int>(std::lround(y - specs_[i].originY)), mode, alpha, tint);
        return;
      }
    // A miss is reported and drawing goes on, so one run lists the other missing names too.
    std::fprintf(stderr, "fb_assetgen: the preview needs sprite '%s'\n", name.c_str());
    ok_ = false;
  }
  /// The game's 36-copy additive halo of a sprite.
  void halo(Canvas& c, const std::string& name, int f, float x, float y, float r, float alpha, Col tint = palette::kWhite) {
    // Steps of 10 degrees give 36 faint copies on a circle of radius r; being additive, their
    // light piles up where they overlap.
    for (int a = 0; a < 360; a += 10) {
      const float rad = a * 3.14159265f / 180;
      put(c, name, f, x + r * std::cos(rad), y - r * std::sin(rad), Blend::Add, alpha, tint);
    }
  }

 private:
  const std::vector<SpriteSpec>& specs_;
  const std::vector<Strip>& strips_;
  bool ok_ = true;
};

void stage(Scene& s, Canvas& c) {
  s.put(c, "bgStage2", 0, 0, 0);
  s.put(c, "sWallU", 0, 0, 0, Blend::Over, 0.3f);
  s.put(c, "sWallL", 0, 0, 0, Blend::Over, 0.3f, palette::kCyan);
  s.put(c, "sWallL", 0, 1240, 0, Blend::Over, 0.0f);
  const char* kinds[] = {"sBox",        "sBoxF",      "sBox16",     "sBox16R",   "sBoxInvis", "sBoxStrong",
                         "sBoxTwoHp",   "sBoxGrav",   "sBoxGravL1", "sBoxGravL2", "sBoxGravA", "sBoxGravS",
                         "sBoxGravS1",  "sBoxGravO",  "sBoxSq",     "sBoxSqL"};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 16; ++col) {
      // Each row starts five kinds further on, wrapping at 16: row 1 begins with sBoxStrong, and
      // row 3, column 15 gives 30 % 16 = 14, sBoxSq.
      const std::string k = kinds[(col + row * 5) % 16];
      const float x = 240.0f + col * 50, y = 140.0f + row * 50;
      s.put(c, k, k == "sBoxTwoHp" ? 2 : 0, x, y);
      if (row == 1 && col % 4 == 0) s.halo(c, k, 0, x, y, 2, 0.04f);
    }
  s.put(c, "sBoxDestr", 0, 240, 360);
  s.put(c, "sBoxDestr", 0, 960, 360);
  s.put(c, "sFlashStd", 0, 490, 190, Blend::Over, 0.5f);
  s.put(c, "sBreakStd", 6, 640, 240);
  s.put(c, "sRLaser", 0, 940, 290, Blend::Add, 0.3f, palette::kRed);
  for (int i = 0; i < 36; ++i) {
    const float rad = i * 10 * 3.14159265f / 180;
    s.put(c, "sLaser", 0, 960 + 2 * std::cos(rad), 310 - 2 * std::sin(rad), Blend::Add, 0.03f);
  }
  s.put(c, "sBah", 1, 700, 420, Blend::Add);
  s.put(c, "sBall", 0, 700, 450);
  // A trail of eight copies steps 9 px left and 14 px down, fading from alpha 1 to 0.125.
  for (int i = 0; i < 8; ++i) s.put(c, "sDrt", 0, 700 - i * 9.0f, 455 + i * 14.0f, Blend::Over, 1 - i / 8.0f);
  s.put(c, "sIskr", 0, 720, 430, Blend::Add);
  s.put(c, "sScrs", 0, 660, 250, Blend::Add);
  s.put(c, "sExp", 0, 380, 330, Blend::Add, 1, palette::kYellow);
  for (int f = 0; f < 4; ++f) {
    const float x = 128.0f + f * 256 - 0, y = 672;
    s.put(c, "sprite4", 0, x, y);
    // Slot 1 gets sBit, slot 3 sBitEnd, and slots 0 and 2 sCont.
    const std::string look = f == 1 ? "sBit" : f == 3 ? "sBitEnd" : "sCont";
    const int frame = f == 1 ? 4 : 0;
    if (f == 1) s.halo(c, look, frame, x, y, 3, 0.12f);
    s.put(c, look, frame, x, y, Blend::Over, 0.8f);
    // A second, opaque pass tinted blue goes over the 0.8 one.
    if (f == 1) s.put(c, look, frame, x, y, Blend::Over, 1, hex(0x0000FF));
    s.put(c, "sEnergy", f == 1 ? 6 : f == 3 ? 1 : 10, x + 10, y + 32, Blend::Over, 0.3f);
    if (f == 3) s.put(c, "sSmk", 0, x - 7, y - 5, Blend::Over, 0.6f);
  }
  // HUD as the level controller draws it.
  s.put(c, "sBalsF", 2, 40, 40);
  s.put(c, "sProgStar", 0, 300, 30, Blend::Over, 0.5f);
  s.put(c, "sStars", 1, 500, 20);
  s.put(c, "sStars", 0, 730, 20);
  s.put(c, "sStars", 0, 930, 20);
  drawTextCentred(c, "412", Face::SansBold, 28, 1180, 40, palette::kWhite);
}

void title(Scene& s, Canvas& c) {
  s.put(c, "sMainMenuBack", 0, 0, 0);
  s.put(c, "sGrunge4", 0, 0, 0, Blend::Over, 0.7f);
  s.put(c, "sNameGameWhite", 0, 0, 0);
  drawTextCentred(c, "Welcome to the game Анон", Face::Sans, 28, 640, 360, palette::kBlack);
}

void map(Scene& s, Canvas& c) {
  s.put(c, "bgMap", 0, 0, 0);
  // Entry 0 is the hub that the links start from; the other four are their far ends.
  const float pos[5][2] = {{600, 300}, {470, 225}, {450, 395}, {730, 125}, {690, 455}};
  for (int i = 1; i < 5; ++i)
    for (int k = -2; k <= 2; ++k)
      c.fill(c.bounds(), [&](float x, float y) {
        // Only the hub end shifts with k, from -1 to +1 px, so the five strokes meet at the far
        // node.
        const float ax = pos[0][0], ay = pos[0][1] + k * 0.5f, bx = pos[i][0], by = pos[i][1];
        // t is the nearest point along the link, clamped to its ends; the division needs each node
        // to differ from the hub.
        const float dx = bx - ax, dy = by - ay, t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(x - ax - dx * t, y - ay - dy * t) - 1.0f;
      }, [](float, float) { return hex(0x800080, 0.5f); });
  // Buttons come after the links to cover their ends. Frames run 2, 0, 0, 3, 3, so only nodes 1
  // and 2 get the extra sButLevelScale sprite.
  for (int i = 0; i < 5; ++i) {
    const int frame = i == 0 ? 2 : i < 3 ? 0 : 3;
    s.put(c, "sButLevel", frame, pos[i][0], pos[i][1]);
    if (frame == 0) s.put(c, "sButLevelScale", i, pos[i][0], pos[i][1]);
  }
  s.put(c, "sCostBadgeDim", 2, pos[3][0], pos[3][1]);
  s.put(c, "sStars", 1, 30, 30);
  s.put(c, "sSeting", 0, 1220, 40);
  s.put(c, "sWinScore", 0, 980, 360);
  // Stars sit at x 870, 980 and 1090, the middle one 10 px higher and the last using frame 0.
  for (int k = 0; k < 3; ++k) s.put(c, "sStars", k < 2 ? 1 : 0, 980 + (k - 1) * 110.0f, 290 - (k == 1 ? 10.0f : 0.0f));
  s.put(c, "sButOk", 0, 850, 540, Blend::Add);
  s.put(c, "sButR", 0, 1050, 540, Blend::Add);
  drawTextCentred(c, "Completed", Face::Sans, 40, 980, 130, hex(0xC0C0C0, 0.8f));
}

}  // namespace

bool saveScenePreview(const std::vector<SpriteSpec>& entries, const std::vector<Strip>& strips, const std::string& path) {
  Scene s(entries, strips);
  Canvas sheet(1280 * 2, 720 * 2);
  Canvas a(1280, 720), b(1280, 720), m(1280, 720);
  stage(s, a);
  title(s, b);
  map(s, m);
  sheet.draw(a, 0, 0);
  sheet.draw(b, 1280, 0);
  sheet.draw(m, 0, 720);
  Canvas g(1280, 720);
  s.put(g, "bgStage2", 1, 0, 0);
  sheet.draw(g, 1280, 720);
  // The flag is tested first, so a missing sprite means no file is written.
  return s.ok() && savePng(sheet, path);
}

}  // namespace assetgen
