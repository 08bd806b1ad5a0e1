/*
 * Runs the click game on three timers: one spawns targets, one counts down, and one leaves for
 * roomScores after the end. The globals CurrentScore and GameOver are shared with the targets,
 * which add points and stop scoring when the game is over. When the countdown ends, tick stores
 * LastScore and sends the number of hits to the statistics service.
 */
#include "stats/demo/oGameController.h"

#include <cmath>
#include <string>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "stats/Facade.h"
#include "stats/Text.h"
#include "stats/demo/oClickme.h"

FB_REGISTER(oGameController)

namespace gfx = engine::gfx;
using engine::Json;

namespace {
// Timers count frames, and 60 of them make one step of the countdown.
constexpr int kSecond = 60;

double number(const Json& v) { return v.is_number() ? v.get<double>() : 0.0; }
}  // namespace

void oGameController::describe(engine::FieldTable& t) {
  t.add("timer", &oGameController::timer).add("maxClickMes", &oGameController::maxClickMes);
}

void oGameController::onCreate() {
  engine::Game& g = engine::game();
  g.global("CurrentScore") = 0;
  // Counted in clock steps, so a game lasts 30 × 60 = 1800 frames.
  timer = 30;
  g.global("GameOver") = 0;
  maxClickMes = 10;
  setTimer(kClockTimer, kSecond);
  // A timer of 0 frames fires on the next frame, as one of 1 does.
  setTimer(kSpawnTimer, std::max(1, g.random().irandom(0, kSecond)));
}

void oGameController::onTimer(int index) {
  engine::Game& g = engine::game();
  if (index == kSpawnTimer) spawn();
  else if (index == kClockTimer) tick();
  else if (index == kLeaveTimer) g.gotoRoom("roomScores");
}

void oGameController::spawn() {
  engine::Game& g = engine::game();
  // Returns without setting the timer again, which ends the chain of spawns.
  if (g.global("GameOver") == 1) return;
  // The test comes before the creation: up to maxClickMes + 1 targets can stand at once.
  if (g.count<oClickme>() <= maxClickMes) {
    const gfx::SpriteInfo* img = g.gfx().info(g.spriteId("sprClickme"));
    // Without sprite info the size is 0 and the whole room is used as the range.
    const int w = img ? img->width : 0, h = img ? img->height : 0;
    // Subtracting the sprite's width limits the position: a room 800 wide and a sprite 64 wide
    // give 0 to 736.
    const float cx = static_cast<float>(g.random().irandom(0, g.room().width - w));
    const float cy = static_cast<float>(g.random().irandom(0, g.room().height - h));
    g.create<oClickme>(cx, cy);
  }
  // Set again even when the limit blocked a target, so spawning resumes once some are gone.
  setTimer(kSpawnTimer, g.random().irandom(1, kSecond + 1));
}

void oGameController::tick() {
  engine::Game& g = engine::game();
  --timer;
  // The GameOver test lets the result be stored and sent only once per game.
  if (timer <= 0 && g.global("GameOver") != 1) {
    g.global("GameOver") = 1;
    const double score = number(g.global("CurrentScore"));
    g.global("LastScore") = stats::numberValue(score);
    // Each hit is worth 10 points, so a score of 70 sends "+7", a relative change.
    stats::sendGTDValue("clicked", "+" + stats::asText(stats::numberValue(score / 10)));
    // The clock isn't set again here; the final screen stays for 180 frames.
    setTimer(kLeaveTimer, 3 * kSecond);
  } else {
    setTimer(kClockTimer, kSecond);
  }
}

void oGameController::onDrawGui() {
  engine::Game& g = engine::game();
  gfx::Renderer& r = g.gfx();
  const gfx::Corners white = gfx::Corners::all(gfx::colours::white);
  // An unset or non-numeric score shows as "0".
  const std::string score = stats::asText(stats::numberValue(number(g.global("CurrentScore"))));
  r.drawText(gfx::Font::fontBig, "Timer: " + std::to_string(timer), 5, 5, gfx::HAlign::Left, gfx::VAlign::Top, 1, 1,
             0, white, 1);
  r.drawText(gfx::Font::fontBig, "Score: " + score, gfx::kViewWidth - 5, 5, gfx::HAlign::Right, gfx::VAlign::Top, 1,
             1, 0, white, 1);
  if (g.global("GameOver") == 1)
    r.drawText(gfx::Font::fontBig, "Game Over!", gfx::kViewWidth / 2.0f, gfx::kViewHeight / 2.0f, gfx::HAlign::Center,
               gfx::VAlign::Middle, 1, 1, 0, white, 1);
}
