#pragma once
// The level-select controller and the progress record it holds; it outlives every
// stage room so that stage objects can update the record by name.
#include <array>
#include <string>

#include "engine/core/Object.h"

/// Progress record. Arrays are indexed by level 1..5; index 0 takes updates made while
/// no level is current and is never saved.
class oContSel : public engine::Object {
  FB_OBJECT(oContSel, engine::Object)
 public:
  void onCreate() override;
  void onRoomStart() override;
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
};
