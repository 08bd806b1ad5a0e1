#pragma once
// The front-end rooms with a level map as the game has it: the map room large enough to
// scroll, the controller and the level-1 button placed by the room.
#include "FrontendFixture.h"
#include "frontend/map/oLevelBut.h"
#include "frontend/oContSel.h"

class MapFixture : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    write("rooms/SelLevel.json",
          R"({"name":"SelLevel","width":2300,"height":1020,"instances":[)"
          R"({"type":"oContSel"},{"type":"oLevelBut","x":600,"y":300,"depth":-1}]})");
  }
  /// A started game (save with `gameKeys` in its game section) that has entered the map.
  void startAtMap(const std::string& gameKeys = "", bool network = true) {
    writeSave("[perf]\nver=0.31\n[setting]\nsnd=0\nmsc=0\n[game]\n" + gameKeys);
    start(network);
    enter("SelLevel");
  }
  oContSel& record() { return *game_->first<oContSel>(); }
  /// The button of level `lev` (buttons are created in level order).
  oLevelBut& button(int lev) { return *static_cast<oLevelBut*>(game_->nth(oLevelBut::staticType(), lev - 1)); }
  double saved(const std::string& section, const std::string& key, double fallback = -99) const {
    return engine::storage::IniFile(savePath()).getNumber(section, key, fallback);
  }
};
