/*
 * Runs the level buttons of the map, from building them to entering a stage. The first button
 * creates the other four, and all persist across rooms, so their handlers return early outside the
 * map. A first tap selects a button and schedules the highscore request; a tap on the selected one
 * buys a locked level or starts the departure. Departure fades the map until a timer calls
 * depart(), which notes the level in the record and changes room. On return, onRoomStart() uses
 * that note to advance the stage.
 */
#include "frontend/map/oLevelBut.h"

#include <algorithm>
#include <string>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "frontend/map/MapView.h"
#include "frontend/oContSel.h"
#include "frontend/settings/oSettingWin.h"
#include "level/effects/oPyl.h"
#include "level/effects/oPyl3.h"
#include "stats/Facade.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oLevelBut)

namespace gfx = engine::gfx;

namespace {
// Where levels 2..5 stand from level 1, in their order.
constexpr float kOffsets[4][2] = {{-130, -75}, {-150, 95}, {130, -175}, {90, 155}};
constexpr double kFade = 0.05, kMaxLine = 4, kScaleStep = 0.05, kWobble = 0.002;
constexpr int kSecond = 60;
// True while level 1 creates the other four, which are not duplicates of a kept map.
bool buildingMap = false;

// The min and max stop at the target, so the value lands on it exactly instead of swinging around
// it.
double approach(double v, double target, double step) {
  return v < target ? std::min(target, v + step) : std::max(target, v - step);
}
}  // namespace

void oLevelBut::describe(engine::FieldTable& t) {
  describeLevelProgress<oLevelBut>(t);
  t.add("levGo", &oLevelBut::levGo)
      .add("play", &oLevelBut::play)
      .add("goLvl", &oLevelBut::goLvl)
      .add("emerg", &oLevelBut::emerg)
      .add("al", &oLevelBut::al)
      .add("wL", &oLevelBut::wL)
      .add("psConst", &oLevelBut::psConst)
      .add("ps", &oLevelBut::ps)
      .add("psF", &oLevelBut::psF)
      .add("flX", &oLevelBut::flX)
      .add("flY", &oLevelBut::flY)
      .add("fl", &oLevelBut::fl)
      .add("cntX", &oLevelBut::cntX)
      .add("cntY", &oLevelBut::cntY)
      .add("rotate", &oLevelBut::rotate)
      .addSprite("ButLev", &oLevelBut::ButLev)
      .add("im", &oLevelBut::im);
}

void oLevelBut::onCreate() {
  engine::Game& g = engine::game();
  // The map's room places level 1 at every visit; the map built at the first visit stays.
  if (!buildingMap && g.count<oLevelBut>() > 1) {
    g.destroy(this);
    return;
  }
  // The map is kept for the whole run; the buttons stay with the controller.
  persistent = true;
  sprite = g.spriteId("sButLevel");
  ButLev = g.spriteId("sCostBadgeDim");
  cntX = x;
  cntY = y;
  psConst = g.random().real(0.7, 1);
  ps = psConst;
  // The number comes from a counter in the record, so creation order decides which level a button
  // is. load() below needs it already set.
  if (oContSel* record = g.first<oContSel>()) lev = record->n++;
  if (lev == 1) {
    close = kOpen;
    buildingMap = true;
    for (const auto& off : kOffsets) {
      oLevelBut* b = g.create<oLevelBut>(x + off[0], y + off[1], depth + 1);
      // onCreate() has just set the new button's centre to its own position; this points it back
      // at level 1, where the connecting line ends.
      b->cntX = x;
      b->cntY = y;
    }
    buildingMap = false;
  }
  frontend::progress::load(*this);
  setTimer(kEmergeTimer, kEmergeFrames);
}

void oLevelBut::onRoomStart() {
  if (!frontend::map::inMap()) return;
  // Each button calls this, but a pending win advances just the one whose number matches levTmp.
  if (oContSel* record = engine::game().first<oContSel>()) levGo = frontend::progress::advanceStage(*record, *this);
}

void oLevelBut::deselectAll() {
  engine::game().each<oLevelBut>([](oLevelBut& b) { b.play = 0; });
}

// Frame 0 serves both an open button at rest and a selected one that is not open.
int oLevelBut::frameFor(int close, bool selected) {
  if (close == kOpen) return selected ? 2 : 0;
  return selected ? 0 : 3;
}

void oLevelBut::select() { play = 1; }

void oLevelBut::moveAndWobble() {
  engine::Game& g = engine::game();
  if (emerg == 1) {
    al = std::min(1.0, al + kFade);
    wL = std::min(kMaxLine, wL + kFade);
  }
  ps = play == 1 ? psConst + 0.2 : psConst;
  // Selecting a button with psConst 0.8 moves the target to 1.0, which psF reaches in about four
  // steps of 0.05.
  psF = approach(psF, ps, kScaleStep);
  if (fl == 0) {
    flX += kWobble;
    flY -= kWobble;
  } else {
    flX -= kWobble;
    flY += kWobble;
  }
  // The limit is drawn anew each step, so the wobble turns at irregular points, by 0.2 at about
  // the latest. flX and flY move in opposite directions, so the button stretches one way as it
  // shrinks the other.
  if (flX > g.random().real(0, 0.2)) fl = 1;
  if (flY > g.random().real(0, 0.2)) fl = 0;
  if (rotate == 1) {
    angle += 20;
    // Started only when idle, because this runs on every step of the spin and a restart would keep
    // it from ending.
    startTimerIfIdle(kSpinTimer, kSpinFrames);
  }
}

void oLevelBut::onStep() {
  // Nothing of the map runs in the stage rooms it waits through.
  if (!frontend::map::inMap()) return;
  engine::Game& g = engine::game();
  oContSel* record = g.first<oContSel>();
  moveAndWobble();
  // The tapped button spreads goLvl to the others, after which each button runs this block. Five
  // passes take 0.25 from al per step while moveAndWobble() gives 0.05 back, about 0.2 net; a
  // single pass would merely cancel the gain.
  if (goLvl == 1) {
    g.each<oPyl>([](oPyl& p) { p.sp += 0.1; });
    g.each<oPyl3>([](oPyl3& p) { p.sp += 0.2; });
    g.each<oLevelBut>([](oLevelBut& b) {
      b.goLvl = 1;
      b.al = std::max(0.0, b.al - kFade);
      b.wL = std::max(0.0, b.wL - kFade);
    });
  }
  // The badge follows kolStarF, whereas buy() decides by kolStar.
  const int starsShown = record ? record->kolStarF : 0;
  ButLev = g.spriteId(starsShown >= cost ? "sCostBadgeLit" : "sCostBadgeDim");
  im = frameFor(close, play == 1);
}

void oLevelBut::onDraw() {
  if (!frontend::map::inMap()) return;
  gfx::Renderer& r = engine::game().gfx();
  if (wL > 0) r.drawLine(x, y, cntX, cntY, static_cast<float>(wL), gfx::colours::purple, gfx::colours::purple,
                         static_cast<float>(al - 0.5));
  gfx::DrawParams p;
  p.xscale = static_cast<float>(psF + flX);
  p.yscale = static_cast<float>(psF + flY);
  p.angle = angle;
  p.alpha = static_cast<float>(al);
  r.drawSprite(sprite, im, x, y, p);
  // The overlay shares the button's draw parameters, so it scales, spins and fades with it. Its
  // frame is the cost on a locked button and the stage on an open one.
  if (close == kLocked && play == 1)
    r.drawSprite(ButLev, cost, x, y, p);
  else if (close == kOpen && play == 0)
    r.drawSprite(engine::game().spriteId("sButLevelScale"), skale, x, y, p);
}

void oLevelBut::onTap() {
  engine::Game& g = engine::game();
  if (!frontend::map::inMap() || g.exists<oSettingWin>()) return;
  oContSel* record = g.first<oContSel>();
  if (!record) return;
  rotate = 1;
  if (play == 1) {
    frontend::map::playEffect("sndTapBut", 0);
    if (close == kOpen) {
      // Tapping again restarts the count.
      setTimer(kDepartTimer, kDepartFrames);
      goLvl = 1;
      record->plTxt = 0;
    } else if (close == kLocked) {
      // The button stays selected after a purchase, so the next tap departs.
      frontend::progress::buy(*record, *this);
    }
    return;
  }
  // A button with close 0 spins when tapped but can't be selected, so it never reaches the branch
  // above.
  if (close == 0) return;
  frontend::map::playEffect("sndTap", 0);
  record->clLev = lev;
  record->pl = 1;
  // Clears every button, this one included, so select() has to come after it.
  deselectAll();
  if (oQuorvexController* qv = stats::controller()) qv->highscoreGTD = "lvl" + std::to_string(lev);
  record->topEntries = 10;
  // The three timers run out one second apart, at 60, 120 and 180 steps; selecting another level
  // sets them again.
  record->setTimer(oContSel::kPendingTimer, kSecond);
  record->setTimer(oContSel::kRequestTimer, 2 * kSecond);
  record->setTimer(oContSel::kDoneTimer, 3 * kSecond);
  select();
}

void oLevelBut::depart(oContSel& record) {
  deselectAll();
  record.levTmp = lev;
  // goLvl is cleared on all buttons, or the kept map would go on fading when the player returns.
  engine::game().each<oLevelBut>([](oLevelBut& b) { b.goLvl = 0; });
  engine::game().gotoRoom(levGo);
}

void oLevelBut::onTimer(int index) {
  if (index == kSpinTimer) {
    // Each spin step added 20 to the angle, so it is set upright again here.
    angle = 0;
    rotate = 0;
  } else if (index == kEmergeTimer) {
    emerg = 1;
  } else if (index == kDepartTimer) {
    if (oContSel* record = engine::game().first<oContSel>()) depart(*record);
  }
}
