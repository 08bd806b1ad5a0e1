#pragma once
// Object types that record what happens to them, for the core tests.
#include <string>
#include <vector>

#include "engine/core/Game.h"

/// Every event appends "<tag>:<event>" to one shared journal.
std::vector<std::string>& journal();

class oProbe : public engine::Object {
  FB_OBJECT(oProbe, engine::Object)
 public:
  std::string tag = "p";
  int steps = 0;
  int contacts = 0;
  static void describe(engine::FieldTable& t);
  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void onContact(engine::Object& other) override;
  void onKeyHeld(std::string_view key) override;
  void onKeyReleased(std::string_view key) override;
  void onGlobalTap() override;
  void onRoomStart() override;
  void onRoomEnd() override;
  void onDestroy() override;
  void onGameEnd() override;
};

/// A derived type: queries for oProbe include it.
class oProbeChild : public oProbe {
  FB_OBJECT(oProbeChild, oProbe)
};

class oKeeper : public engine::Object {
  FB_OBJECT(oKeeper, engine::Object)
 public:
  void onCreate() override { persistent = true; }
};

/// Arms timer 0 in the contact phase or in the step of frame `armAt`; notes when it fires.
class oArmer : public engine::Object {
  FB_OBJECT(oArmer, engine::Object)
 public:
  std::int64_t armAt = -1, firedAt = -1;
  int armN = 1;
  bool armInContact = false;
  void onContact(engine::Object&) override {
    if (armInContact && engine::game().frame() == armAt) setTimer(0, armN);
  }
  void onStep() override {
    if (!armInContact && engine::game().frame() == armAt) setTimer(0, armN);
  }
  void onTimer(int) override { firedAt = engine::game().frame(); }
};

/// Creates one oProbe in its first step.
class oSpawner : public engine::Object {
  FB_OBJECT(oSpawner, engine::Object)
 public:
  oProbe* child = nullptr;
  void onStep() override {
    if (!child) {
      child = engine::game().create<oProbe>(0, 0);
      child->tag = "child";
    }
  }
};
