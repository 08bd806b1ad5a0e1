#pragma once
// The level-select controller and the progress record it holds; it outlives every
// stage room so that stage objects can update the record by name.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

/// Progress record. Arrays are indexed by level 1..5; index 0 takes updates made while
/// no level is current and is never saved.
class oContSel : public engine::Object {
  FB_OBJECT(oContSel, engine::Object)
 public:
  void onCreate() override;
  void onRoomStart() override;
  void onStep() override;
  void onDraw() override;
  void onDrawGui() override;
  void onTimer(int index) override;
  void onDragStart() override;
  void onDragging() override;
  void onDragEnd() override;
  void onKeyReleased(std::string_view key) override;
  static void describe(engine::FieldTable& t);

  /// Reads the saved part of the record (one use of the save); absent keys read as 0.
  void load();
  /// Writes the sixteen saved keys, in their order, in one use of the save.
  void save() const;

  static constexpr std::size_t kSlots = 6;
  int kolStar = 0;                      ///< stars owned
  std::array<int, kSlots> hghScore{};   ///< record score per level
  std::array<int, kSlots> lsl{};        ///< failures per level
  std::array<int, kSlots> dstBox{};     ///< boxes broken per level
  int levTmp = 0;                       ///< level being played, 0 when none
  int tmpScr = 0;                       ///< score of the last won stage
  std::string situat;                   ///< "win" until the level map takes a win into account
  int n = 1;                            ///< number the next level button takes

  // --- the level map's display and input ---
  static constexpr int kPendingTimer = 0, kRequestTimer = 1, kDoneTimer = 2, kStreakTimer = 3;
  std::string txtL;     ///< level-line caption, by language
  int clLev = 0;        ///< level shown in the panel, 0 before the first selection
  int pl = 0;           ///< 1 while the camera slides after a selection
  int plTxt = 0;        ///< 1 while the panel is to be shown
  double txtAl = 0;     ///< panel alpha 0..0.8
  int req = 1;          ///< request pending: the panel says it is waiting
  int topEntries = 0;   ///< rows asked for in the top-ten request
  int kolStarF = 0;     ///< star count shown, chasing kolStar
  double xsS = 0.4, xsT = 1;  ///< scale of the star icon and of the star number
  float _x = 0, _y = 0;       ///< camera position
  float dragX = 0, dragY = 0; ///< raw pointer position at drag start
  float tX = 0, tY = 0;       ///< camera position at the end of the last drag or slide
  double grAl3 = 0;     ///< grunge overlay alpha 0..0.01
  int grR3 = 1;         ///< overlay direction: 0 rise, 1 fall

  /// Star counter step: counts kolStarF one star toward kolStar and sizes the icon.
  void countStars();
  /// One frame of the camera slide after a selection.
  void slide();

 private:
  bool mapInputOpen() const;
  void spawnStreaks();
};
