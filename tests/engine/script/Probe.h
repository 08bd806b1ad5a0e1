#pragma once
// A tiny object type for the script tests, its derived type, and a headless game fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Game.h"

/// Fields of every kind the inspector handles, and counters of the events scripts cause.
class tProbe : public engine::Object {
  FB_OBJECT(tProbe, engine::Object)
 public:
  static void describe(engine::FieldTable& t);
  void onContact(engine::Object&) override { ++contacts; }
  void onTap() override { ++taps; }
  void onKeyHeld(std::string_view key) override { lastKey = std::string(key); }
  void onGameServicesNotify(const engine::Json& data) override { notified = data; }

  int hp = 3;
  float speed = 1.5f;
  std::string label = "box";
  engine::gfx::Colour tint = engine::gfx::colours::red;
  std::vector<int> cells{1, 2, 3};
  bool flag = false;
  int contacts = 0, taps = 0;
  std::string lastKey;
  engine::Json notified;
};

/// Inherits tProbe's fields without a table of its own.
class tProbeChild : public tProbe {
  FB_OBJECT(tProbeChild, tProbe)
};

/// Adds a field of its own and hides one of tProbe's.
class tProbeNamed : public tProbe {
  FB_OBJECT(tProbeNamed, tProbe)
 public:
  static void describe(engine::FieldTable& t);
  std::string nick = "n";
  int hpShown = 99;
};

/// A fresh headless game in the first room for each test.
class ScriptGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  engine::Game& game() { return *game_; }
  template <class T>
  T& make(float x = 0, float y = 0) {
    return *game_->create<T>(x, y);
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Game> game_;
};
