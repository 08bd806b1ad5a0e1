/*
 * Shows one sound or music preference as a toggle with a glowing caption. The stored value is read
 * shortly after creation; a tap then updates the save, the running preferences and the shown state
 * together.
 */
#include "frontend/settings/oButCheck.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "frontend/Prefs.h"
#include "frontend/SaveFile.h"
#include "frontend/oDebug.h"

FB_REGISTER(oButCheck)

void oButCheck::describe(engine::FieldTable& t) {
  frontend::settings::describeGlowWipe<oButCheck>(t);
  t.add("s", &oButCheck::s).add("on", &oButCheck::on);
}

void oButCheck::onCreate() {
  sprite = engine::game().spriteId("sButCheck");
  // By the time this timer runs out s must be set, since it decides which preference is read.
  setTimer(kReadTimer, kReadFrames);
}

void oButCheck::onTimer(int index) {
  if (index != kReadTimer) return;
  if (const oDebug* d = frontend::prefs()) on = static_cast<int>(s == "msc" ? d->msc : d->snd);
}

void oButCheck::onStep() { step(); }

std::string oButCheck::caption() const { return s == "msc" ? "Music" : "Sound"; }

void oButCheck::onDraw() {
  engine::gfx::DrawParams p;
  p.yscale = static_cast<float>(scWin);
  // The state doubles as the sprite frame, so the frame order must match the values 0 and 1.
  engine::game().gfx().drawSprite(sprite, on, x, y, p);
  const std::string text = caption();
  drawGlow(sprite, on, x, y, text, x + 100, y);
  frontend::settings::drawCaption(text, x + 100, y);
}

// An unread toggle (-1) counts as off: the tap switches the option on.
void oButCheck::onTap() {
  namespace save = frontend::save;
  engine::Game& g = engine::game();
  oDebug* d = frontend::prefs();
  // Here 0 means on, so 0 becomes 1 and both 1 and -1 become 0.
  const int value = on == 0 ? 1 : 0;
  if (s == "snd") {
    save::write(save::snd(), value);
    if (d) d->snd = value;
  } else if (s == "msc") {
    save::write(save::msc(), value);
    if (d) d->msc = value;
    if (value == 1)
      g.stopSound("sndMusic");
    else
      g.playSound("sndMusic", 0, false);
  }
  on = value;
  restart();
}
