#include "level/results/oButR.h"

#include "engine/core/Game.h"

FB_REGISTER(oButR)

namespace {
/// Destroys every instance of a type known by name (the settings window's parts).
void destroyByName(const char* name) {
  if (const engine::TypeInfo* t = engine::findType(name)) engine::game().destroyAll(*t);
}
}  // namespace

void oButR::onCreate() { sprite = engine::game().spriteId("sButR"); }

void oButR::onTap() {
  engine::Game& g = engine::game();
  if (s == "set") {
    destroyByName("oSettingWin");
    destroyByName("oButCheck");
    g.destroy(this);
  } else if (s == "win" || s == "lose") {
    g.gotoRoom("SelLevel");
  }
}

void oButR::onDraw() { drawButton(s == "lose" ? 2 : 1); }
