/*
 * Holds the opening, animation and drawing that the win and lose screens share. Each screen keeps
 * its state in a ResultFields and passes it in: openScreen runs once on creation, then every step
 * calls open for the panel and countUp for the score. The win screen also calls stepStars after
 * countUp, so the star thresholds are tested against the score just moved. drawScreen takes the
 * fields as const, so drawing adds random jitter but never advances the animation.
 */
#include "level/results/ResultScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "frontend/oContSel.h"
#include "level/Stage.h"
#include "level/effects/oText.h"
#include "level/results/oButOk.h"
#include "level/results/oButR.h"

namespace results {

namespace gfx = engine::gfx;

namespace {
// Repeated steps of 0.1 or 0.05 add up inexactly in binary, so the limits 1.2 and 1 are tested
// with this slack; otherwise a star could need one step more to reach its peak.
constexpr double kEps = 1e-6;
// Offsets from the screen's position: at (640, 360) the buttons stand at (510, 540) and (710,
// 540).
constexpr float kButtonY = 180, kReplayDx = -130, kBackDx = 70;
constexpr int kButtonDepth = -50;
// Index 0 is padding, so that stars 1 to 3 index these tables directly, as they do the star
// fields.
constexpr float kStarDx[4] = {0, -110, 0, 110};
constexpr float kStarDy[4] = {0, -70, -80, -70};
constexpr float kLabelDx = -180, kValueDx = 80, kScoreDy = 30, kRecordDy = 80, kTitleDy = -250;
constexpr float kTextAlpha = 0.8f;
constexpr std::size_t kPanelGroup = 4;  // divides the 36 glow directions

float clampAlpha(double a) { return static_cast<float>(std::clamp(a, 0.0, 1.0)); }

// One line of text with the position of its left top corner.
struct TextItem {
  std::string text;
  float x, y;
};
}  // namespace

// Closes the gap by at most 61 a step and never overshoots, since each amount is added only if it
// still fits. A gap of 63 takes 50, 10 and 1 in one step and leaves 2, which two more steps
// finish.
void countUp(ResultFields& f) {
  if (f.scr > f.scrF) {
    if (f.scr - f.scrF >= 50) f.scrF += 50;
    if (f.scr - f.scrF >= 10) f.scrF += 10;
    if (f.scr - f.scrF >= 1) f.scrF += 1;
  }
  // The glow strength alWin holds until the count is done and only then fades; from 1 that takes
  // 200 steps.
  if (f.scrF == f.scr) f.alWin = std::max(0.0, f.alWin - 0.005);
}

// Runs each earned star through growing, peak and shrinking, and returns how many peaked in this
// step. That can be more than one, because stars whose thresholds were passed together move in
// step.
int stepStars(ResultFields& f) {
  int awarded = 0;
  for (std::size_t k = 1; k <= 3; ++k) {
    if (f.scrF >= kStarThreshold[k]) {
      // scStarY is the direction flag: 0 grows the star, 1 shrinks it.
      f.scStar[k] += f.scStarY[k] == 0 ? 0.1 : -0.1;
      f.alStar[k] += 0.05;
    }
    if (f.scStarY[k] == 1) {
      // 0.6 is the scale at which drawScreen paints the empty slot, so the star settles exactly
      // over it.
      f.scStar[k] = std::max(f.scStar[k], 0.6);
    } else if (f.scStar[k] >= 1.2 - kEps) {
      // Awarded at its peak.
      f.scStar[k] = 1.2;
      // Setting the flag at the peak makes the award happen once; later steps take the branch
      // above.
      f.scStarY[k] = 1;
      ++awarded;
    }
    // The star's own glow starts to fade only after the star is fully opaque.
    if (f.alStar[k] >= 1 - kEps) {
      f.alStar[k] = 1;
      f.alStarEff[k] = std::max(0.0, f.alStarEff[k] - 0.005);
    }
  }
  return awarded;
}

void open(double& scWin) { scWin = std::min(1.0, scWin + 0.1); }

void openScreen(const engine::Object& screen, const char* mode) {
  engine::Game& g = engine::game();
  // The mode decides what the button draws and what a tap does; oButOk draws nothing unless it is
  // "win" or "lose".
  g.create<oButOk>(screen.x + kReplayDx, screen.y + kButtonY, kButtonDepth)->s = mode;
  g.create<oButR>(screen.x + kBackDx, screen.y + kButtonY, kButtonDepth)->s = mode;
  g.destroyAll(oText::staticType());
}

int levelRecord() {
  const oContSel* record = level::progress();
  return record ? record->hghScore[static_cast<std::size_t>(level::levelSlot())] : 0;
}

void drawScreen(const engine::Object& screen, const ResultFields& f, const ScreenLook& look) {
  engine::Game& g = engine::game();
  gfx::Renderer& r = g.gfx();
  engine::Random& rnd = g.random();
  const auto& ring = level::ring();
  const float x = screen.x, y = screen.y;

  // 1. The panel unfolding, and its glow.
  const gfx::SpriteId panel = g.spriteId("sWinScore");
  // yscale is kept in p for the glow copies below, so they unfold together with the panel.
  gfx::DrawParams p;
  p.yscale = static_cast<float>(f.scWin);
  r.drawSprite(panel, 0, x, y, p);
  // The 36 panel-sized copies are blended in groups of neighbouring directions: under
  // additive blending a group drawn once at its summed alpha looks the same within a
  // pixel, at a quarter of the fill cost. Every copy still draws its own random alpha.
  r.setBlend(gfx::Blend::Additive);
  // The inner loop reads a whole group at a time, so the ring's size has to stay a multiple of
  // kPanelGroup.
  for (std::size_t i = 0; i < ring.size(); i += kPanelGroup) {
    double sum = 0, cx = 0, cy = 0;
    for (std::size_t j = i; j < i + kPanelGroup; ++j) {
      sum += std::max(0.0, f.alWin * 0.2 - rnd.real(0, 0.2));
      // Averages the group's offsets on a circle of radius 3.
      cx += ring[j].cos * 3 / kPanelGroup;
      cy += ring[j].sin * 3 / kPanelGroup;
    }
    p.alpha = static_cast<float>(std::min(sum, 1.0));
    r.drawSprite(panel, look.glowFrame, x + static_cast<float>(cx), y + static_cast<float>(cy), p);
  }
  r.setBlend(gfx::Blend::Normal);

  // 2. The star slots.
  const gfx::SpriteId stars = g.spriteId("sStars");
  for (std::size_t k = 1; k <= 3; ++k) {
    const float sx = x + kStarDx[k], sy = y + kStarDy[k];
    gfx::DrawParams empty;
    empty.xscale = empty.yscale = 0.6f;
    empty.alpha = 0.5f;
    r.drawSprite(stars, 0, sx, sy, empty);
    // Leaves before the blend mode is changed, so the next slot is still drawn in normal blending.
    if (!look.stars || f.scStar[k] <= 0) continue;
    r.setBlend(gfx::Blend::Additive);
    for (const auto& d : ring) {
      gfx::DrawParams glow;
      glow.xscale = glow.yscale = static_cast<float>(f.scStar[k] + rnd.real(-0.1, 0.1));
      glow.alpha = static_cast<float>(f.alStarEff[k] * 0.5 - rnd.real(0, 0.2));
      r.drawSprite(stars, 0, sx + static_cast<float>(d.cos * 10), sy + static_cast<float>(d.sin * 10), glow);
    }
    r.setBlend(gfx::Blend::Normal);
    gfx::DrawParams filled;
    filled.xscale = filled.yscale = static_cast<float>(f.scStar[k]);
    filled.alpha = clampAlpha(f.alStar[k]);
    r.drawSprite(stars, 1, sx, sy, filled);
  }

  // 3. Labels and values.
  const std::string counted = std::to_string(f.scrF);
  const TextItem texts[] = {{"Score:", x + kLabelDx, y + kScoreDy},
                            {counted, x + kValueDx, y + kScoreDy},
                            {"Hight score:", x + kLabelDx, y + kRecordDy},
                            {std::to_string(levelRecord()), x + kValueDx, y + kRecordDy}};
  const auto silver = gfx::Corners::all(gfx::colours::silver);
  for (const auto& t : texts)
    r.drawText(gfx::Font::f4, t.text, t.x, t.y, gfx::HAlign::Left, gfx::VAlign::Top, 1, 1, 0, silver, kTextAlpha);

  // 4. While counting, both values flicker in four colours.
  if (f.scrF != f.scr) {
    const gfx::Corners shaded{gfx::colours::blue, gfx::colours::red, gfx::colours::green, gfx::colours::yellow};
    // The counted score is drawn on the record row too, over the record from step 3.
    for (float dy : {kScoreDy, kRecordDy}) {
      const float jx = static_cast<float>(rnd.real(-2, 2)), jy = static_cast<float>(rnd.real(-2, 2));
      const float xs = static_cast<float>(1 + rnd.real(-0.2, 0.2)), ys = static_cast<float>(1 + rnd.real(-0.2, 0.2));
      r.drawText(gfx::Font::f4, counted, x + kValueDx + jx, y + dy + jy, gfx::HAlign::Left, gfx::VAlign::Top, xs, ys,
                 0, shaded, 1);
    }
  }

  // 5. The glow of title, labels and counted values.
  const TextItem glowing[] = {{look.title, x + look.titleDx, y + kTitleDy},
                              {"Score:", x + kLabelDx, y + kScoreDy},
                              {"Hight score:", x + kLabelDx, y + kRecordDy},
                              {counted, x + kValueDx, y + kScoreDy},
                              {counted, x + kValueDx, y + kRecordDy}};
  const auto glowColour = gfx::Corners::all(look.glow);
  r.setBlend(gfx::Blend::Additive);
  for (const auto& t : glowing) {
    for (const auto& d : ring) {
      const float s = static_cast<float>(1 + rnd.real(-0.1, 0.1));
      // With alWin at 1 this lies between -0.05 and 0.15, and copies at or below 0 are skipped. At
      // alWin 0 none are left, which ends the glow.
      const float a = static_cast<float>(f.alWin * 0.15 - rnd.real(0, 0.2));
      if (a <= 0) continue;
      r.drawText(gfx::Font::f4, t.text, t.x + static_cast<float>(d.cos * 10), t.y + static_cast<float>(d.sin * 10),
                 gfx::HAlign::Left, gfx::VAlign::Top, s, s, 0, glowColour, a);
    }
  }
  r.setBlend(gfx::Blend::Normal);

  // 6. The title.
  r.drawText(gfx::Font::f4, look.title, x + look.titleDx, y + kTitleDy, gfx::HAlign::Left, gfx::VAlign::Top, 1, 1, 0,
             silver, kTextAlpha);
}

}  // namespace results
