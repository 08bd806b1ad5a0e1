/*
 * Keeps the stage's state and judges its end. Other objects write into it, such as the ball with
 * balsF, bonusTick, glitch and the flash; each step then moves the shown score, fades the flash,
 * captures glitch pieces and checks for loss before win. The result checks run again each step, so
 * exists() guards what may happen just once: creating the screen, recording and sending the score.
 * The glitch timer releases the captured pieces, as does destruction. Drawing reads this state,
 * flash first and HUD on top.
 */
#include "level/oSys.h"

#include <algorithm>
#include <string>

#include "engine/gfx/Renderer.h"
#include "engine/services/Services.h"
#include "frontend/oContSel.h"
#include "level/GlitchPieces.h"
#include "level/Stage.h"
#include "level/boxes/BoxCount.h"
#include "level/boxes/oBoxParent.h"
#include "level/results/oLoseScore.h"
#include "level/results/oWinScore.h"
#include "stats/Facade.h"

FB_REGISTER(oSys)

namespace {
namespace gfx = engine::gfx;
constexpr const char* kGlitchSounds[] = {"sndGlitchO", "sndGlitchFon", "sndGlitch1"};
constexpr float kResultX = 640, kResultY = 360;
constexpr int kResultDepth = -10;

/// A text global (CurrentPlayer), or the empty text while it is unset.
std::string globalText(const char* name) {
  const engine::Json& globals = engine::game().globals();
  auto it = globals.find(name);
  return it != globals.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The leaderboard identifier of a level from the global `board`, empty when unset.
std::string boardOf(int level) {
  const engine::Json& globals = engine::game().globals();
  auto it = globals.find("board");
  // A missing, non-array or too short board gives the empty text here, and a non-string entry does
  // so below.
  if (it == globals.end() || !it->is_array() || level < 0 || level >= static_cast<int>(it->size())) return {};
  const engine::Json& id = (*it)[static_cast<std::size_t>(level)];
  return id.is_string() ? id.get<std::string>() : std::string();
}
}  // namespace

void oSys::describe(engine::FieldTable& t) {
  t.add("scr", &oSys::scr)
      .add("scrF", &oSys::scrF)
      .add("xs", &oSys::xs)
      .add("blick", &oSys::blick)
      .add("balsF", &oSys::balsF)
      .add("ballVl", &oSys::ballVl)
      .add("ballSpMax", &oSys::ballSpMax)
      .add("ballSpMin", &oSys::ballSpMin)
      .add("bonusTick", &oSys::bonusTick)
      .add("bonusX", &oSys::bonusX)
      .add("numFld", &oSys::numFld)
      .add("energyFld", &oSys::energyFld)
      .add("glitch", &oSys::glitch)
      .add("active", &oSys::active)
      .add("ammount", &oSys::ammount)
      .addSprites("sprCustom", &oSys::sprCustom)
      .add("oldx", &oSys::oldx)
      .add("oldy", &oSys::oldy)
      .add("alBack", &oSys::alBack)
      .add("colBack", &oSys::colBack)
      .add("xStar", &oSys::xStar)
      .add("xStar2", &oSys::xStar2)
      .add("xStar3", &oSys::xStar3)
      .add("progS", &oSys::progS);
}

void oSys::onCreate() { engine::game().random().reseed(); }

void oSys::onStep() {
  chaseScore();
  // A lost ball's flash of 0.8 loses about 0.15 in the 30 glitch frames, then the remaining 0.65
  // in about 13 more.
  if (alBack > 0) alBack -= glitch ? 0.005 : 0.05;
  if (glitch) active = 1;
  if (active) {
    captureGlitch();
    active = 0;
  }
  bonusX = bonusTick;
  checkLose();
  checkWin();
  // Must follow checkLose, which needs to see the negative count; the reset then keeps the loss
  // from being handled again next step.
  if (balsF <= -1) balsF = 0;
  // Set but not cleared in this step, so a star stays lit if scrF later drops.
  if (scrF >= 200) xStar = 1;
  if (scrF >= 400) xStar2 = 1;
  if (scrF >= 600) xStar3 = 1;
  // The bar is full at 600 points: 600 / 1200 = 0.5, while 300 gives 0.25.
  progS = std::min(scrF / 1200.0, 0.5);
}

// A gap of 11 or more closes by 11 per frame, exactly 10 by 10, a smaller one by 1.
void oSys::chaseScore() {
  // A gap of 25 goes to 14, 3, 2, 1, 0. The second test sees the gap left by the first, so scrF
  // does not pass scr. A scrF already above scr is left where it is.
  if (scrF < scr) {
    blick = 1;
    xs += 0.05;
    if (scr - scrF >= 10) scrF += 10;
    if (scr - scrF >= 1) scrF += 1;
  } else {
    blick = 0;
    xs -= 0.05;
  }
  xs = std::clamp(xs, 1.0, 1.5);
}

void oSys::captureGlitch() {
  engine::Random& rnd = engine::game().random();
  level::glitch::capturePieces(sprCustom, oldx, oldy);
  // Started only when idle, so setting glitch again never lengthens a running glitch.
  if (timer(kGlitchTimer) < 0) {
    setTimer(kGlitchTimer, kGlitchFrames);
    // One coin toss per sound, so from none to all three may play.
    for (const char* sound : kGlitchSounds)
      if (rnd.irandom(0, 1) == 1) level::playEffect(sound, 0);
  }
}

void oSys::onTimer(int index) {
  if (index != kGlitchTimer) return;
  glitch = 0;
  // Cleared along with glitch, so the next step does not capture again after the release.
  active = 0;
  level::glitch::releasePieces(sprCustom);
  // Paused, not stopped: the ball's box-contact timer stops them, and an emerging box
  // plays its creation sound only while one of them is paused.
  for (const char* sound : kGlitchSounds) engine::game().pauseSound(sound);
}

// A room that ends mid-glitch leaves no captured piece behind.
void oSys::onDestroy() { level::glitch::releasePieces(sprCustom); }

void oSys::checkLose() {
  if (balsF >= 0) return;
  engine::Game& g = engine::game();
  oContSel* record = level::progress();
  if (!g.exists<oLoseScore>()) {
    g.create<oLoseScore>(kResultX, kResultY, kResultDepth)->scr = scr;
    if (record) record->lsl[static_cast<std::size_t>(level::levelSlot())] += 1;
  }
  colBack = gfx::colours::red;
  alBack = 0.9;
  if (record) record->n = 1;
}

void oSys::checkWin() {
  engine::Game& g = engine::game();
  if (level::boxesLeft()) return;  // strong boxes never break, so they never hold a stage open
  if (!g.exists<oWinScore>()) {
    level::playEffect("sndWin", 0);
    g.create<oWinScore>(kResultX, kResultY, kResultDepth)->scr = scr;
    const int slot = level::levelSlot();
    if (oContSel* record = level::progress()) {
      // The stored score can only rise here; tmpScr takes the latest one whatever its size.
      auto& best = record->hghScore[static_cast<std::size_t>(slot)];
      if (scr > best) best = scr;
      record->tmpScr = scr;
    }
    stats::setPlayerNickname(globalText("CurrentPlayer"));
    stats::sendHighscore(scr);
    if (g.gameServices().available()) g.gameServices().postScore(boardOf(slot), scr);
  }
  // Repeated while no boxes are left, so the step's fade has no lasting effect and the background
  // stays green at 0.1.
  colBack = gfx::colours::green;
  alBack = 0.1;
}

void oSys::onDraw() {
  engine::Game& g = engine::game();
  gfx::Renderer& r = g.gfx();
  gfx::DrawParams flash;
  flash.tint = colBack;
  flash.alpha = static_cast<float>(alBack);
  r.drawSprite(g.spriteId("sBack"), 0, 0, 0, flash);
  drawScore();
  // The spare ball count is itself the frame number: 2 balls draw frame 2.
  r.drawSprite(g.spriteId("sBalsF"), balsF, x - 1200, y + 20);
  if (glitch) drawGlitch();
  gfx::DrawParams bar;
  bar.xscale = static_cast<float>(progS);
  bar.alpha = 0.5f;
  r.drawSprite(g.spriteId("sProgStar"), 0, 300, 30, bar);
  gfx::DrawParams star;
  star.xscale = star.yscale = 0.2f;
  const gfx::SpriteId stars = g.spriteId("sStars");
  r.drawSprite(stars, xStar, 500, 20, star);
  r.drawSprite(stars, xStar2, 730, 20, star);
  r.drawSprite(stars, xStar3, 930, 20, star);
}

void oSys::drawScore() {
  engine::Game& g = engine::game();
  const std::string text = std::to_string(scrF);
  const auto scale = static_cast<float>(xs);
  g.gfx().drawText(gfx::Font::f1, text, x, y + 20, gfx::HAlign::Center, gfx::VAlign::Middle, scale, scale, 0,
                   gfx::Corners::all(gfx::colours::white), 1);
  if (!blick) return;
  const auto j = static_cast<float>(g.random().real(-3, 3));
  // The scale runs from 0.6 to 1.4 around 1, not around xs, so the copy does not grow with the
  // main text.
  const auto k = static_cast<float>(g.random().real(-0.4, 0.4));
  const gfx::Corners corners{gfx::colours::blue, gfx::colours::red, gfx::colours::green, gfx::colours::yellow};
  g.gfx().drawText(gfx::Font::f1, text, x + j, y + 20 + j, gfx::HAlign::Center, gfx::VAlign::Middle, 1 + k, 1 + k,
                   0, corners, 1);
}

void oSys::drawGlitch() { level::glitch::drawPieces(sprCustom, oldx, oldy, x, y); }

void oSys::onKeyHeld(std::string_view key) {
  // Moves the shown score alone: lowered, it climbs back to scr; raised above scr, it stays there
  // and may light stars.
  if (key == "Right") scrF += 10;
  if (key == "Left") scrF -= 10;
}

// Developer key: clears the stage at once, without strips, points or broken-box counts.
void oSys::onKeyReleased(std::string_view key) {
  if (key == "S") engine::game().destroyAll(oBoxParent::staticType());
}
