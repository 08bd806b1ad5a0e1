/*
 * Looks the boot object up afresh on every call, so a changed preference takes effect at the next
 * question.
 */
#include "frontend/Prefs.h"

#include "engine/core/Game.h"
#include "frontend/oDebug.h"

namespace frontend {

oDebug* prefs() { return engine::game().first<oDebug>(); }

std::string language() {
  const oDebug* p = prefs();
  return p && p->lng == "rus" ? "rus" : "eng";
}

bool soundOn() {
  const oDebug* p = prefs();
  return !p || p->snd == 0;
}

bool musicOn() {
  const oDebug* p = prefs();
  return !p || p->msc == 0;
}

}  // namespace frontend
