/*
 * Runs the title screen as a chain of timers and fades. Each burst advances start by one stage,
 * and fade() turns that stage into rising opacities that onDraw reads. An accepted tap sets tap,
 * which ends the bursts and captures, signs the player in and reverses the fades. Once the
 * background is full, the hold timer sets goRoom, everything fades out and the leave timer changes
 * room. Timers, flags and opacities are shared by all these methods, so a change to one duration
 * shifts what the others show.
 */
#include "frontend/title/oMainMenu.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/services/Services.h"
#include "frontend/Prefs.h"
#include "frontend/SaveFile.h"
#include "frontend/oDebug.h"
#include "frontend/oLoginServ.h"
#include "level/GlitchPieces.h"
#include "frontend/title/oMess.h"
#include "level/effects/oPyl2.h"
#include "stats/Facade.h"
#include "stats/oQuorvexController.h"

FB_REGISTER(oMainMenu)

namespace {
namespace gfx = engine::gfx;

// captureGlitch starts each of these on a coin toss; the glitch timer pauses them all, whichever
// were started.
constexpr const char* kGlitchSounds[] = {"sndGlitchO", "sndGlitchFon", "sndGlitch1"};
constexpr const char* kMenuMusic = "sndMainMenuFon";
constexpr const char* kVersionText = "0.2.31";
// Fractional steps reach their bound within rounding.
constexpr double kEps = 1e-9;

/// One piece of the credit line: its text, offset, scale and colour.
struct CreditPiece {
  const char* text;
  float dx, dy, scale;
  gfx::Colour colour;
};
// The order matters: drawCredit pairs piece i with the i-th of the flags r to r5, so another piece
// needs another flag there.
constexpr CreditPiece kCredit[] = {{"by", 494, 636, 0.7f, gfx::colours::white},
                                   {"K", 544, 633, 1.0f, gfx::colours::red},
                                   {"estrin", 572, 638, 0.8f, gfx::colours::white},
                                   {"I", 704, 633, 1.0f, gfx::colours::red},
                                   {"vro", 731, 638, 0.8f, gfx::colours::white}};

std::string ourName() { return frontend::jsonText(engine::game().global("OurName")); }

void drawText(gfx::Font font, const std::string& text, float x, float y, gfx::HAlign h, gfx::VAlign v, float scale,
              gfx::Colour colour, double alpha) {
  engine::game().gfx().drawText(font, text, x, y, h, v, scale, scale, 0, gfx::Corners::all(colour),
                                static_cast<float>(alpha));
}

void drawAt(const char* sprite, int frame, float x, float y, double alpha) {
  engine::Game& g = engine::game();
  gfx::DrawParams p;
  p.alpha = static_cast<float>(alpha);
  g.gfx().drawSprite(g.spriteId(sprite), frame, x, y, p);
}
}  // namespace

void oMainMenu::describe(engine::FieldTable& t) {
  t.add("start", &oMainMenu::start)
      .add("al", &oMainMenu::al)
      .add("al2", &oMainMenu::al2)
      .add("al3", &oMainMenu::al3)
      .add("alD", &oMainMenu::alD)
      .add("al4", &oMainMenu::al4)
      .add("al5", &oMainMenu::al5)
      .add("al6", &oMainMenu::al6)
      .add("tap", &oMainMenu::tap)
      .add("goRoom", &oMainMenu::goRoom)
      .add("r", &oMainMenu::r)
      .add("r2", &oMainMenu::r2)
      .add("r3", &oMainMenu::r3)
      .add("r4", &oMainMenu::r4)
      .add("r5", &oMainMenu::r5)
      .add("r6", &oMainMenu::r6)
      .add("glitch", &oMainMenu::glitch)
      .add("active", &oMainMenu::active)
      .add("ammount", &oMainMenu::ammount)
      .addSprites("sprCustom", &oMainMenu::sprCustom)
      .add("oldx", &oMainMenu::oldx)
      .add("oldy", &oMainMenu::oldy)
      .add("vrs", &oMainMenu::vrs)
      .add("vrsFile", &oMainMenu::vrsFile)
      .add("txt", &oMainMenu::txt)
      .add("txt2", &oMainMenu::txt2);
}

void oMainMenu::onCreate() {
  engine::Game& g = engine::game();
  g.random().reseed();
  // Without the boot object both versions stay 0 and so compare equal, but tapAccepted still
  // refuses an early tap because it needs that object too.
  if (const oDebug* prefs = frontend::prefs()) {
    vrs = prefs->vrs;
    vrsFile = prefs->vrsFile;
  }
  const bool russian = frontend::language() == "rus";
  txt = russian ? "Добро пожаловать в игру " : "Welcome to the game ";
  txt2 = russian ? "Нажмите на экран" : "Tap to screen";
  // The first burst comes 60 to 310 frames in; the later ones are spaced by burst() itself.
  setTimer(kBurstTimer, g.random().irandom(0, 250) + 60);
  setTimer(kStreakTimer, 1);
}

// A room left mid-glitch leaves no captured piece behind.
void oMainMenu::onDestroy() { level::glitch::releasePieces(sprCustom); }

bool oMainMenu::tapAccepted() const {
  if (start == kLastStage) return true;
  const oDebug* prefs = frontend::prefs();
  return prefs && prefs->firstPlay == 0 && vrs == vrsFile;
}

void oMainMenu::onTimer(int index) {
  engine::Game& g = engine::game();
  switch (index) {
    // Clearing glitch is what stops onStep from requesting a new capture on the next frame, so the
    // pieces released here are not taken again.
    case kGlitchTimer:
      glitch = 0;
      active = 0;
      level::glitch::releasePieces(sprCustom);
      for (const char* sound : kGlitchSounds) g.pauseSound(sound);
      break;
    // burst() is what rearms this timer, so skipping it after a tap ends the whole chain of
    // bursts.
    case kBurstTimer:
      if (!tap) burst();
      break;
    case kFlagsTimer:
      r = r2 = r3 = r4 = r5 = r6 = 0;
      g.pauseSound("sndGlitchAn");
      break;
    // Rearms itself after 1 to 16 frames whatever the stage, so streaks go on through the outro.
    case kStreakTimer:
      spawnStreak(0, 100);
      setTimer(kStreakTimer, 1 + g.random().irandom(0, 15));
      break;
    // Setting goRoom switches fade() to its last branch. At 0.01 a step the background is gone
    // after about 100 of the 200 frames, which leaves a dark pause before the room changes.
    case kHoldTimer:
      goRoom = 1;
      setTimer(kLeaveTimer, kLeaveFrames);
      break;
    case kLeaveTimer:
      g.gotoRoom("SelLevel");
      break;
    default:
      break;
  }
}

void oMainMenu::burst() {
  engine::Random& rnd = engine::game().random();
  rnd.reseed();
  glitch = 1;
  start = std::min(start + 1, kLastStage);
  // All six flags can come up 0; the screen glitch still runs then, but without the burst sound.
  for (int* flag : {&r, &r2, &r3, &r4, &r5, &r6}) *flag = rnd.irandom(0, 1);
  if (frontend::soundOn() && (r || r2 || r3 || r4 || r5 || r6)) engine::game().playSound("sndGlitchAn", 1, false);
  // The shortest gap, 100 frames, is longer than both the 20 frames of the flags and the 30 of the
  // glitch, so one burst has ended before the next begins.
  setTimer(kBurstTimer, rnd.irandom(0, 250) + 100);
  setTimer(kFlagsTimer, kFlagsFrames);
}

void oMainMenu::spawnStreak(int xMin, int xMax) {
  engine::Game& g = engine::game();
  const int sx = g.random().irandom(xMin, xMax);
  const int sy = g.random().irandom(0, 720);
  g.create<oPyl2>(static_cast<float>(sx), static_cast<float>(sy), kStreakDepth);
}

void oMainMenu::onStep() {
  engine::game().random().reseed();
  // While glitch is set this asks for a capture on every step, so the pieces change each frame
  // until the glitch timer fires.
  if (glitch) active = 1;
  if (active) {
    // Once tapped no new pieces are taken; those already captured stay until the glitch ends.
    if (!tap) captureGlitch();
    active = 0;
  }
  fade();
}

void oMainMenu::fade() {
  if (!tap) {
    // Each stage moves only its own opacity, and earlier ones keep the value they reached. The
    // credit needs about 100 steps to fill, the logo about 200, so a burst that comes sooner
    // leaves the logo partly faded in.
    if (start == 1) al += 0.01;
    if (start == 2) al2 += 0.005;
    if (start == 3) {
      // The prompt pulses: about 50 steps up, then alD flips at the bound and it takes as many
      // down.
      al3 += alD == 1 ? 0.02 : -0.02;
      if (al3 >= 1 - kEps) alD = 0;
      if (al3 <= kEps) alD = 1;
    }
  } else if (!goRoom) {
    al -= 0.1;
    al2 -= 0.01;
    al3 -= 0.01;
    al4 += 0.01;
    al5 += 0.01;
    // Slow on purpose of the cap: over some 100 steps of fade-in and 300 of hold it gains about
    // 0.4, so the final fade starts below kGrungeMax.
    al6 += 0.001;
    // The opacity stays at its bound for the whole hold, so without the idle check every step
    // would restart the timer and the outro would never move on.
    if (al4 >= 1 - kEps && timer(kHoldTimer) < 0) setTimer(kHoldTimer, kHoldFrames);
  } else {
    al4 -= 0.01;
    al5 -= 0.01;
    al6 -= 0.01;
  }
  // Clamping comes last because the branches above overshoot freely; the values drawn and those
  // the next step starts from are then in range.
  for (double* a : {&al, &al2, &al3, &al4, &al5}) *a = std::clamp(*a, 0.0, 1.0);
  al6 = std::clamp(al6, 0.0, kGrungeMax);
}

// Called on every step of a glitch. The pieces are retaken each time, but what follows the idle
// check happens once per glitch.
void oMainMenu::captureGlitch() {
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  level::glitch::capturePieces(sprCustom, oldx, oldy);
  // Started only when idle, so a capture never lengthens a running glitch.
  if (timer(kGlitchTimer) >= 0) return;
  setTimer(kGlitchTimer, kGlitchFrames);
  for (const char* sound : kGlitchSounds)
    if (rnd.irandom(0, 1) == 1 && frontend::soundOn()) g.playSound(sound, 0, true);
  // The menu music starts over with every burst.
  g.stopSound(kMenuMusic);
  if (frontend::musicOn()) g.playSound(kMenuMusic, 0, true);
}

void oMainMenu::onGlobalTap() {
  if (!tapAccepted()) return;
  engine::Game& g = engine::game();
  if (frontend::soundOn()) g.playSound("sndTap", 0, false);
  // These streaks start at the left edge, x from -2 to 0, unlike the ambient ones, which are
  // spread over the first 100 pixels.
  for (int i = 0; i < kTapStreaks; ++i) spawnStreak(-2, 0);
  {
    namespace save = frontend::save;
    // With no boot object the save gets the built-in version and the current language. A failed
    // write is only logged, and the outro goes on.
    const oDebug* prefs = frontend::prefs();
    save::Use use;
    use.set(save::ver(), prefs ? prefs->vrs : oDebug::kSaveVersion);
    use.set(save::lng(), prefs ? prefs->lng : frontend::language());
    if (!use.commit()) g.log().line("title: game.sav could not be written");
  }
  g.stopSound(kMenuMusic);
  if (frontend::soundOn()) g.playSound("sndGlitch1", -1, false);
  if (frontend::musicOn()) g.playSound("sndMusic", 0, false);
  // From here fade() takes the outro branch, and bursts and new captures stop.
  tap = 1;
  signIn();
}

// Works without a statistics controller: the name still goes to the global, the nickname and the
// message log, and only the controller's own setting is skipped.
void oMainMenu::signIn() {
  engine::Game& g = engine::game();
  const std::string name = ourName();
  g.global("CurrentPlayer") = name;
  oQuorvexController* stats = stats::controller();
  if (stats) stats->qv_setSetting("currentPlayer", name);
  stats::setPlayerNickname(name);
  const std::string login = "login in: " + name;
  g.log().line(login);
  frontend::addMess(login);
  if (!stats || stats->playerID.is_null())
    frontend::addMess("login in: ID не идентифицирован");
  else
    frontend::addMess("login in: ID " + frontend::jsonText(stats->playerID) + " :OK");
  // A player with no stored setting under this name counts as new, as does everyone when there is
  // no controller. The flag is only raised here, not cleared.
  if (!stats || stats->qv_getSetting(name).is_null()) g.global("FirstPlay") = 1;
}

// Draws back to front: the glitch pieces cover the logo, credit and prompt, while the status line
// and the welcome text stay on top of them.
void oMainMenu::onDraw() {
  drawAt("sMainMenuBack", 0, x, y, al4);
  drawAt("sGrunge4", 0, x, y, al6);
  drawAt("sNameGame", 0, x, y, al2);
  drawAt("sNameGameWhite", 0, x, y, al5);
  drawCredit();
  drawPrompt();
  if (glitch) level::glitch::drawPieces(sprCustom, oldx, oldy, x, y);
  drawStatus();
  if (tap)
    drawText(gfx::Font::f3, txt + ourName(), 640, 360, gfx::HAlign::Center, gfx::VAlign::Middle, 1,
             gfx::colours::black, al5);
}

void oMainMenu::drawCredit() {
  engine::Random& rnd = engine::game().random();
  const int flags[] = {r, r2, r3, r4, r5};
  for (std::size_t i = 0; i < std::size(kCredit); ++i) {
    const CreditPiece& piece = kCredit[i];
    const float px = x + piece.dx, py = y + piece.dy;
    if (flags[i] && !tap) {
      // One offset serves both axes, so the blue copy slips along a diagonal. Its scale, 0.6 to
      // 1.2, ignores the piece's own, and it is drawn first so that the real text covers it.
      const auto j = static_cast<float>(rnd.real(-3, 2));
      const auto k = static_cast<float>(rnd.real(-0.4, 0.2));
      drawText(gfx::Font::f3, piece.text, px + j, py + j, gfx::HAlign::Left, gfx::VAlign::Top, 1 + k,
               gfx::colours::blue, al);
    }
    drawText(gfx::Font::f3, piece.text, px, py, gfx::HAlign::Left, gfx::VAlign::Top, piece.scale, piece.colour, al);
  }
}

// The blue copy flashes with the bursts even before the prompt itself fades in.
void oMainMenu::drawPrompt() {
  if (r6 && !tap) {
    engine::Random& rnd = engine::game().random();
    const auto j = static_cast<float>(rnd.real(-3, 2));
    const auto k = static_cast<float>(rnd.real(-0.4, 0.2));
    drawText(gfx::Font::f3, txt2, x + 640 + j, y + 410 + j, gfx::HAlign::Center, gfx::VAlign::Middle, 1 + k,
             gfx::colours::blue, 1);
  }
  if (start == kLastStage)
    drawText(gfx::Font::f3, txt2, 640, 410, gfx::HAlign::Center, gfx::VAlign::Middle, 1, gfx::colours::white, al3);
}

void oMainMenu::drawStatus() {
  engine::Game& g = engine::game();
  drawText(gfx::Font::f5, kVersionText, x + 1200, y + 650, gfx::HAlign::Left, gfx::VAlign::Top, 1,
           gfx::colours::white, al);
  const oDebug* prefs = frontend::prefs();
  // A missing boot object shows as offline, frame 1.
  const bool online = prefs && prefs->stsInternet == 1;
  drawAt("sInternetSts", online ? 0 : 1, x + 20, y + 680, al);
  drawAt("sInternetSts", g.gameServices().signedIn() ? 0 : 1, x + 50, y + 680, al);
}
