/*
 * Holds the progress record for the whole run and drives the level map's camera, panel fade, star
 * counter and streaks. The first controller loads the record once; after that each room start
 * resets the camera and writes the record back. The step, both draw handlers and the streak timer
 * do their work only in the map. The drag handlers and the slide share one camera state: _x and _y
 * are where the camera is, tX and tY the base from which the next drag is measured.
 */
#include "frontend/oContSel.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "frontend/Prefs.h"
#include "frontend/SaveFile.h"
#include "frontend/map/LevelPanel.h"
#include "frontend/map/MapView.h"
#include "frontend/map/oLevelBut.h"
#include "frontend/settings/oSettingWin.h"
#include "level/effects/oPyl.h"
#include "level/effects/oPyl3.h"
#include "stats/Facade.h"

FB_REGISTER(oContSel)

namespace gfx = engine::gfx;
namespace map = frontend::map;

// The strings are the names by which other objects find these fields, so a rename here must be
// matched wherever the old name is looked up.
void oContSel::describe(engine::FieldTable& t) {
  t.add("kolStar", &oContSel::kolStar)
      .add("hghScore", &oContSel::hghScore)
      .add("lsl", &oContSel::lsl)
      .add("dstBox", &oContSel::dstBox)
      .add("levTmp", &oContSel::levTmp)
      .add("tmpScr", &oContSel::tmpScr)
      .add("situat", &oContSel::situat)
      .add("n", &oContSel::n)
      .add("txtL", &oContSel::txtL)
      .add("clLev", &oContSel::clLev)
      .add("pl", &oContSel::pl)
      .add("plTxt", &oContSel::plTxt)
      .add("txtAl", &oContSel::txtAl)
      .add("req", &oContSel::req)
      .add("topEntries", &oContSel::topEntries)
      .add("kolStarF", &oContSel::kolStarF)
      .add("xsS", &oContSel::xsS)
      .add("xsT", &oContSel::xsT)
      .add("_x", &oContSel::_x)
      .add("_y", &oContSel::_y)
      .add("dragX", &oContSel::dragX)
      .add("dragY", &oContSel::dragY)
      .add("tX", &oContSel::tX)
      .add("tY", &oContSel::tY)
      .add("grAl3", &oContSel::grAl3)
      .add("grR3", &oContSel::grR3);
}

void oContSel::onCreate() {
  engine::Game& g = engine::game();
  // Created by the level map's room at every visit; the first controller keeps the record.
  if (g.count<oContSel>() > 1) {
    // Returning at once leaves the duplicate without persistence and with a default record; the
    // gains held by the first controller are untouched.
    g.destroy(this);
    return;
  }
  persistent = true;
  txtL = frontend::language() == "rus" ? "Уровень: " : "Level: ";
  map::playEffect("sndGlitch1", -1);
  map::playMusic();
  load();
}

// Every room start while the controller lives: stage gains reach the disk as soon as the
// stage restarts or the map is shown again.
void oContSel::onRoomStart() {
  map::playMusic();
  // The drag base tX, tY is cleared together with the camera; a base kept from the last visit
  // would make the first drag jump.
  _x = _y = dragX = dragY = tX = tY = 0;
  map::moveCamera(0, 0);
  save();
  if (map::inMap()) startTimerIfIdle(kStreakTimer, 10);
}

bool oContSel::mapInputOpen() const { return map::inMap() && !engine::game().exists<oSettingWin>(); }

// Moves the shown count by one star a step, so going from 3 to 5 takes two steps. The two tests
// cannot both fire in one step: after the increment kolStarF is at most kolStar. Since kolStarF
// starts at 0, a loaded total is counted up on the first map visit.
void oContSel::countStars() {
  if (xsS >= 0.5) xsS -= 0.01;
  if (xsT >= 1.2) xsT -= 0.01;
  if (kolStarF < kolStar) {
    kolStarF += 1;
    xsS = 0.5;
    xsT = 1.2;
  }
  if (kolStarF > kolStar) {
    kolStarF -= 1;
    xsS = 0.4;
    xsT = 1;
  }
  xsS = std::max(xsS, 0.3);
  xsT = std::max(xsT, 1.0);
}

// From _x = 0 the camera takes 75 steps of 4 to reach 300, and the step after that ends the slide.
// Ending copies the position into tX and tY, because onDragging starts from them. If _x is already
// 300 or more, the slide ends without moving.
void oContSel::slide() {
  plTxt = 1;
  if (_x < 300) {
    _x += 4;
    map::moveCamera(_x, _y);
  } else {
    tX = _x;
    tY = _y;
    pl = 0;
  }
}

void oContSel::onStep() {
  if (!map::inMap()) return;
  engine::Game& g = engine::game();
  if (pl == 1) slide();
  // The panel takes about 80 frames to fade in to 0.8 but only 16 to fade out.
  txtAl = plTxt == 1 ? std::min(0.8, txtAl + 0.01) : std::max(0.0, txtAl - 0.05);
  countStars();
  // Crossing the whole range takes about 100 frames; the clamp holds the value at either end until
  // spawnStreaks draws another direction.
  grAl3 = std::clamp(grAl3 + (grR3 == 0 ? 0.0001 : -0.0001), 0.0, 0.01);
  const float mx = g.mouseX(), my = g.mouseY();
  // A held press passes this test on every frame, so the check for an open window is what keeps it
  // to one window.
  if (g.input().held() && mx > 1220 && my > 0 && my < 60 && !g.exists<oSettingWin>())
    g.create<oSettingWin>(640, 360, -10);
}

void oContSel::spawnStreaks() {
  engine::Game& g = engine::game();
  // One departing button is enough to hold the streaks back; the overlay direction is still drawn
  // anew below.
  bool departing = false;
  g.each<oLevelBut>([&](oLevelBut& b) { departing = departing || b.goLvl == 1; });
  if (!departing) {
    g.create<oPyl>(0, static_cast<float>(g.random().irandom(0, 720)), -50);
    g.create<oPyl3>(0, static_cast<float>(g.random().irandom(0, 720)), -50);
  }
  grR3 = g.random().irandom(0, 1);
}

void oContSel::onTimer(int index) {
  switch (index) {
    case kPendingTimer: req = 1; break;
    case kRequestTimer: stats::getHighscoreList(topEntries); break;
    case kDoneTimer: req = 0; break;
    case kStreakTimer:
      if (!map::inMap()) break;  // the streaks stop with the map and start with its next visit
      spawnStreaks();
      // The timer arms itself again with a random gap, which keeps the streaks coming. Leaving the
      // map breaks this chain, and onRoomStart begins it again.
      setTimer(kStreakTimer, engine::game().random().irandom(5, 45));
      break;
    default: break;
  }
}

void oContSel::onDragStart() {
  if (!mapInputOpen()) return;
  plTxt = 0;
  dragX = map::rawPointerX();
  dragY = map::rawPointerY();
}

void oContSel::onDragging() {
  if (!mapInputOpen()) return;
  plTxt = 0;
  // The camera moves against the pointer, so the map follows the finger: with dragX 500, tX 100
  // and the pointer now at 450, _x becomes 150. The clamp keeps the view within the map's limits.
  _x = std::clamp(dragX + tX - map::rawPointerX(), 0.0f, map::kMaxCameraX);
  _y = std::clamp(dragY + tY - map::rawPointerY(), 0.0f, map::kMaxCameraY);
  map::moveCamera(_x, _y);
  oLevelBut::deselectAll();
}

// The reached position becomes the base for the next drag; without this the next one would start
// from the old place.
void oContSel::onDragEnd() {
  if (!mapInputOpen()) return;
  tX = _x;
  tY = _y;
}

void oContSel::onKeyReleased(std::string_view key) {
  engine::Game& g = engine::game();
  if (key == "2") g.gotoRoom("rmLvl4");
  else if (key == "Q") stats::sendHighscore(260);
  else if (key == "R") g.restartRoom();
}

void oContSel::onDraw() {
  if (!map::inMap()) return;
  engine::Game& g = engine::game();
  gfx::DrawParams p;
  p.alpha = static_cast<float>(grAl3);
  g.gfx().drawSprite(g.spriteId("sGrunge3"), 0, 0, 0, p);
}

void oContSel::onDrawGui() {
  if (!map::inMap()) return;
  engine::Game& g = engine::game();
  gfx::Renderer& r = g.gfx();
  map::drawLevelPanel(*this);
  gfx::DrawParams star;
  star.xscale = star.yscale = static_cast<float>(xsS);
  r.drawSprite(g.spriteId("sStars"), 1, 30, 30, star);
  const float ts = static_cast<float>(xsT + 0.3);
  r.drawText(gfx::Font::f5, std::to_string(kolStarF), 70, 32, gfx::HAlign::Left, gfx::VAlign::Middle, ts, ts, 0,
             gfx::Corners::all(gfx::colours::white), 1);
  gfx::DrawParams icon;
  icon.xscale = icon.yscale = 0.4f;
  r.drawSprite(g.spriteId("sSeting"), 0, 1220, 40, icon);
}

void oContSel::load() {
  namespace save = frontend::save;
  save::Use use;
  kolStar = save::toCount(use.get(save::kolStar()));
  for (int l = 1; l <= save::kLevels; ++l) {
    const auto i = static_cast<std::size_t>(l);
    hghScore[i] = save::toCount(use.get(save::hghScore(l)));
    lsl[i] = save::toCount(use.get(save::lsl(l)));
    dstBox[i] = save::toCount(use.get(save::dstBox(l)));
  }
}

void oContSel::save() const {
  namespace save = frontend::save;
  save::Use use;
  use.set(save::kolStar(), kolStar);
  // One loop per array, unlike load: the keys go out grouped by kind, and merging the loops would
  // change their order.
  for (int l = 1; l <= save::kLevels; ++l) use.set(save::hghScore(l), hghScore[static_cast<std::size_t>(l)]);
  for (int l = 1; l <= save::kLevels; ++l) use.set(save::lsl(l), lsl[static_cast<std::size_t>(l)]);
  for (int l = 1; l <= save::kLevels; ++l) use.set(save::dstBox(l), dstBox[static_cast<std::size_t>(l)]);
  use.commit();
}
