#pragma once
// The thirty-second click game: spawns click targets, counts the time down, uploads the
// number of targets hit and goes on to the scores screen.
#include "engine/core/Object.h"

class oGameController : public engine::Object {
  FB_OBJECT(oGameController, engine::Object)
 public:
  static void describe(engine::FieldTable& t);
  void onCreate() override;
  void onTimer(int index) override;
  void onDrawGui() override;

  static constexpr int kSpawnTimer = 0;
  static constexpr int kClockTimer = 1;
  static constexpr int kLeaveTimer = 2;

  /// Seconds left. The name hides Object::timer(i); instance timers are read through the base.
  int timer = 30;
  int maxClickMes = 10;

 private:
  void spawn();
  void tick();
};
