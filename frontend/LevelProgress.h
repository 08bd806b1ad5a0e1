#pragma once
// Each level's unlock and stage state, as the level buttons of the map hold it, and the
// rules that move it: loading from the save, the stage advance after a won stage, and
// buying a locked level with stars. A level button mixes LevelProgress in and calls these.
#include "engine/core/Fields.h"

class oContSel;

/// Per-level state of one level button.
struct LevelProgress {
  static constexpr int kOpen = 1, kLocked = 2;
  int lev = 0;    ///< level number 1..5
  int close = 0;  ///< 1 open, 2 locked (0, from a save only: neither playable nor buyable)
  int skale = 0;  ///< the level's current stage minus one, 0..2
  int cost = 0;   ///< stars needed to unlock the level
};

/// Adds the per-level fields to a level button type's table.
template <class Button>
void describeLevelProgress(engine::FieldTable& t) {
  t.add<Button, int>("lev", &Button::lev)
      .template add<Button, int>("close", &Button::close)
      .template add<Button, int>("skale", &Button::skale)
      .template add<Button, int>("cost", &Button::cost);
}

namespace frontend::progress {

inline constexpr int kLastStage = 2;

/// The lock state a level starts in: level 1 open, the others locked.
int startingClose(int lev);
/// Stars that unlock a level: 0 for level 1, 2 for the others.
int levelCost(int lev);
/// Index in the room order of level `lev`'s stage `skale`: 3 (lev - 1) + 4 + skale.
int stageRoom(int lev, int skale);

/// Loads the level's stage key and lock key (one use of the save). A stage outside 0..2
/// is held within it; a lock value other than 0, 1 or 2 reads as the level's default.
void load(LevelProgress& level);
/// The map's room start: when a win of this level is pending, move it on one stage (at
/// most to the third), write its stage key and clear the pending win; then set its cost.
/// Returns the stage room the level now enters.
int advanceStage(oContSel& record, LevelProgress& level);
/// Buys a locked level when the stars suffice: opens it and takes its cost from kolStar,
/// both written at once in one use of the save. False when nothing was bought.
bool buy(oContSel& record, LevelProgress& level);

}  // namespace frontend::progress
