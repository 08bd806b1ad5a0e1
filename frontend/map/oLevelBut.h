#pragma once
// A level button of the map: fades in, wobbles, spins when tapped; a first tap selects its
// level, a second enters the level's current stage or buys the locked level.
#include "engine/core/Object.h"
#include "frontend/LevelProgress.h"

class oContSel;

class oLevelBut : public engine::Object, public LevelProgress {
  FB_OBJECT(oLevelBut, engine::Object)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onTap() override;
  void onTimer(int index) override;
  void onRoomStart() override;
  static void describe(engine::FieldTable& t);

  static constexpr int kSpinTimer = 0, kDepartTimer = 1, kEmergeTimer = 2;
  static constexpr int kSpinFrames = 50, kDepartFrames = 200, kEmergeFrames = 100;

  /// Deselects every button of the map.
  static void deselectAll();
  /// Sprite frame of sButLevel for a lock state and selection.
  static int frameFor(int close, bool selected);

  int levGo = -1;  ///< stage room entered on departure; -1 until the map's room start
  int play = 0;
  int goLvl = 0;
  int emerg = 0;
  double al = 0;
  double wL = 0;
  double psConst = 1;
  double ps = 1;
  double psF = 1;
  double flX = 0, flY = 0;
  int fl = 0;
  float cntX = 0, cntY = 0;
  int rotate = 0;
  engine::gfx::SpriteId ButLev = engine::gfx::kNoSprite;
  int im = 0;

 private:
  void select();
  void depart(oContSel& record);
  void moveAndWobble();
};
