/*
 * Records what the engine does to a probe as "tag:event" strings in one journal that the tests
 * read back. Every handler goes through the same helper, and the step and contact handlers also
 * count their calls. The journal outlives each game, so a test clears it before the frames it
 * wants to check.
 */
#include "TestTypes.h"

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

namespace {
void note(const oProbe& p, const std::string& what) { journal().push_back(p.tag + ":" + what); }
}  // namespace

void oProbe::describe(engine::FieldTable& t) { t.add("tag", &oProbe::tag).add("steps", &oProbe::steps); }
void oProbe::onCreate() { note(*this, "create"); }
void oProbe::onStep() {
  ++steps;
  note(*this, "step");
}
void oProbe::onTimer(int i) { note(*this, "timer" + std::to_string(i)); }
void oProbe::onContact(engine::Object& other) {
  ++contacts;
  // The cast is unchecked: a probe may only be brought into contact with another probe or a type
  // derived from it.
  note(*this, "contact:" + static_cast<oProbe&>(other).tag);
}
void oProbe::onKeyHeld(std::string_view key) { note(*this, "held:" + std::string(key)); }
void oProbe::onKeyReleased(std::string_view key) { note(*this, "released:" + std::string(key)); }
void oProbe::onGlobalTap() { note(*this, "tap"); }
void oProbe::onRoomStart() { note(*this, "roomstart"); }
void oProbe::onRoomEnd() { note(*this, "roomend"); }
void oProbe::onDestroy() { note(*this, "destroy"); }
void oProbe::onGameEnd() { note(*this, "gameend"); }

FB_REGISTER(oProbe)
FB_REGISTER(oProbeChild)
FB_REGISTER(oKeeper)
FB_REGISTER(oArmer)
FB_REGISTER(oSpawner)
