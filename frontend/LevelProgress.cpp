/*
 * Applies the unlock and stage rules to a LevelProgress and keeps the save in step. load() fills
 * skale and close from the level's number; advanceStage() then sets the cost that buy() compares
 * with the stars, so it has to run before a purchase.
 */
#include "frontend/LevelProgress.h"

#include <algorithm>

#include "frontend/SaveFile.h"
#include "frontend/oContSel.h"

namespace frontend::progress {

int startingClose(int lev) { return lev == 1 ? LevelProgress::kOpen : LevelProgress::kLocked; }

int levelCost(int lev) { return lev == 1 ? 0 : 2; }

// Three consecutive rooms per level: level 1 has 4 to 6, and level 2 at skale 1 gives 3 + 4 + 1 =
// 8.
int stageRoom(int lev, int skale) { return 3 * (lev - 1) + 4 + skale; }

void load(LevelProgress& level) {
  save::Use use;
  level.skale = std::clamp(save::toCount(use.get(save::stage(level.lev))), 0, kLastStage);
  const int close = save::toCount(use.get(save::lock(level.lev)));
  level.close = close >= 0 && close <= LevelProgress::kLocked ? close : startingClose(level.lev);
}

int advanceStage(oContSel& record, LevelProgress& level) {
  if (record.situat == "win" && level.lev == record.levTmp) {
    if (level.skale < kLastStage) level.skale += 1;
    // Written also when it stayed at the third stage.
    save::write(save::stage(level.lev), level.skale);
    // Clearing the pending win keeps the next room start from advancing the same level again.
    record.levTmp = 0;
    record.situat.clear();
  }
  level.cost = levelCost(level.lev);
  return stageRoom(level.lev, level.skale);
}

bool buy(oContSel& record, LevelProgress& level) {
  if (level.close != LevelProgress::kLocked || record.kolStar < level.cost) return false;
  level.close = LevelProgress::kOpen;
  record.kolStar -= level.cost;
  // One use: the level is never saved open without its stars spent, or the reverse.
  save::Use use;
  use.set(save::lock(level.lev), level.close);
  use.set(save::kolStar(), record.kolStar);
  use.commit();
  return true;
}

}  // namespace frontend::progress
