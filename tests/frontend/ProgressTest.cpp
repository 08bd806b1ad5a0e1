// The progress record: loading, the sixteen keys written at every room start, index 0
// never saved, the stage advance the level buttons run, and buying a level.
#include "FrontendFixture.h"
#include "engine/storage/Files.h"
#include "frontend/LevelProgress.h"
#include "frontend/oContSel.h"

namespace {

namespace progress = frontend::progress;

// The tests compare two views of the progress: the live record returned by record() and the save
// file on disk read through saved(). Changing a field of the record alone leaves the file as it
// was; a room start, a purchase or a direct save() has to run first.
class ProgressTest : public FrontendFixture {
 protected:
  // Needs the level map to have been entered, because that is where the controller is created.
  oContSel& record() {
    oContSel* r = game_->first<oContSel>();
    EXPECT_NE(r, nullptr);
    return *r;
  }
  // Opens the file anew on each call, so it sees what is on disk and not what the game holds. The
  // fallback of -99 tells a key that was never written from one stored as 0.
  double saved(const std::string& section, const std::string& key, double fallback = -99) const {
    return engine::storage::IniFile(savePath()).getNumber(section, key, fallback);
  }
  /// A started game with the level map entered once, so the record exists.
  void startAtMap(const std::string& gameKeys = "") {
    // The save must exist before start() and the map, which read it. The game section comes last
    // in the text so that the keys passed in fall into it.
    writeSave("[perf]\nver=0.31\n[game]\n" + gameKeys);
    start();
    enter("SelLevel");
  }
};

TEST_F(ProgressTest, RecordIsCreatedByTheMapAndLoadedFromTheSave) {
  startAtMap("kolStar=7\nhghScore[2]=350\nlsl[5]=3\ndstBox[1]=41\nhghScore[0]=999\n");
  engine::Game& g = *game_;
  EXPECT_EQ(g.count<oContSel>(), 0 + 1);
  oContSel& r = record();
  EXPECT_EQ(r.kolStar, 7);
  EXPECT_EQ(r.hghScore[2], 350);
  EXPECT_EQ(r.lsl[5], 3);
  EXPECT_EQ(r.dstBox[1], 41);
  EXPECT_EQ(r.hghScore[0], 0);  // index 0 is never read from the save
  EXPECT_EQ(r.levTmp, 0);
  EXPECT_EQ(r.tmpScr, 0);
  EXPECT_EQ(r.situat, "");
  EXPECT_EQ(r.n, 1);
  EXPECT_TRUE(r.persistent);
  // Later visits keep the one controller and its fields.
  r.situat = "win";
  // Leaving the map and returning must neither create a second controller nor load the fields
  // afresh, since either would lose the "win" set above.
  enter("rmLvl1");
  enter("SelLevel");
  EXPECT_EQ(g.count<oContSel>(), 1);
  EXPECT_EQ(record().situat, "win");
}

TEST_F(ProgressTest, EveryRoomStartWritesTheSixteenKeysInOrder) {
  startAtMap();
  oContSel& r = record();
  // The first start of the map already wrote the loaded values back.
  EXPECT_EQ(saved("game", "kolStar"), 0);
  // The save held no such key, so reading 0 instead of the fallback -99 proves that it was
  // written.
  EXPECT_EQ(saved("game", "dstBox[5]"), 0);
  r.kolStar = 3;
  for (int l = 0; l <= 5; ++l) {
    // Each array gets its own base and each index its own value, so swapped arrays or shifted
    // indexes would show: for level 3 the values are 103, 13 and 23. Index 0 is filled too, which
    // gives the later search for "[0]" something to catch.
    r.hghScore[static_cast<std::size_t>(l)] = 100 + l;
    r.lsl[static_cast<std::size_t>(l)] = 10 + l;
    r.dstBox[static_cast<std::size_t>(l)] = 20 + l;
  }
  r.levTmp = 2;
  r.tmpScr = 55;
  enter("rmLvl4");
  EXPECT_EQ(saved("game", "kolStar"), 3);
  for (int l = 1; l <= 5; ++l) {
    const std::string i = std::to_string(l);
    EXPECT_EQ(saved("game", "hghScore[" + i + "]"), 100 + l);
    EXPECT_EQ(saved("game", "lsl[" + i + "]"), 10 + l);
    EXPECT_EQ(saved("game", "dstBox[" + i + "]"), 20 + l);
  }
  const std::string text = saveText();
  EXPECT_EQ(text.find("[0]"), std::string::npos);  // index 0 is never saved
  EXPECT_EQ(text.find("levTmp"), std::string::npos);
  EXPECT_EQ(text.find("tmpScr"), std::string::npos);
  // In their order: kolStar, the records, the failures, the broken boxes.
  std::size_t at = text.find("kolStar");
  ASSERT_NE(at, std::string::npos);
  for (const char* word : {"hghScore", "lsl", "dstBox"})
    for (int l = 1; l <= 5; ++l) {
      // Each search starts at the previous hit, so a key written too early in the file is not
      // found and the test fails. Three words times five levels, plus kolStar, make the sixteen
      // keys.
      const std::size_t next = text.find(std::string(word) + "[" + std::to_string(l) + "]", at);
      ASSERT_NE(next, std::string::npos) << word << l;
      at = next;
    }
  // A restart of the stage room writes them again.
  r.kolStar = 8;
  game_->restartRoom();
  frames(1);
  EXPECT_EQ(saved("game", "kolStar"), 8);
}

// Index 0 may change in memory during play, but a room start must neither write it nor disturb the
// neighbouring entry that came from the save.
TEST_F(ProgressTest, UpdatesOfIndexZeroAreNeverSaved) {
  startAtMap("lsl[1]=2\n");
  oContSel& r = record();
  r.dstBox[0] = 50;
  r.lsl[0] = 4;
  r.hghScore[0] = 900;
  enter("rmLvl1");
  EXPECT_EQ(saved("game", "lsl[1]"), 2);
  EXPECT_EQ(saveText().find("[0]"), std::string::npos);
}

TEST_F(ProgressTest, StageRoomsCostsAndStartingLocks) {
  // Each level owns three consecutive room indexes, starting at 4. Level 4 at stage 1 gives 3 * 3
  // + 4 + 1 = 14, and the last stage of level 5 gives 18.
  EXPECT_EQ(progress::stageRoom(1, 0), 4);
  EXPECT_EQ(progress::stageRoom(1, 2), 6);
  EXPECT_EQ(progress::stageRoom(2, 0), 7);
  EXPECT_EQ(progress::stageRoom(4, 1), 14);
  EXPECT_EQ(progress::stageRoom(5, 2), 18);
  EXPECT_EQ(progress::levelCost(1), 0);
  EXPECT_EQ(progress::startingClose(1), 1);
  for (int l = 2; l <= 5; ++l) {
    EXPECT_EQ(progress::levelCost(l), 2);
    EXPECT_EQ(progress::startingClose(l), 2);
  }
}

TEST_F(ProgressTest, StageAdvance) {
  struct Case {
    int lev, skale;
    const char* situat;
    int levTmp;
    int skaleAfter;
    bool written;
  };
  // A win counts only for the level named in levTmp: in the fourth row it belongs to level 1, so
  // level 2 leaves it waiting. The third row is already at the last stage, so skale stays 2, yet
  // the win is still used up and the key written.
  const Case cases[] = {
      {1, 0, "win", 1, 1, true},  {1, 1, "win", 1, 2, true},   {3, 2, "win", 3, 2, true},  // third stage stays
      {2, 0, "win", 1, 0, false}, {1, 0, "", 1, 0, false},     {5, 1, "", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lev) + "/" + std::to_string(c.skale) + "/" + c.situat);
    // Keys written by the previous row must not linger, or the check for an unwritten key (-99)
    // would mean nothing.
    std::filesystem::remove(savePath());
    startAtMap();
    oContSel& r = record();
    r.situat = c.situat;
    r.levTmp = c.levTmp;
    LevelProgress level;
    level.lev = c.lev;
    level.skale = c.skale;
    const int roomIndex = progress::advanceStage(r, level);
    EXPECT_EQ(level.skale, c.skaleAfter);
    // The returned index uses the stage after the advance: level 3 at stage 2 gives 3 * 2 + 4 + 2
    // = 12.
    EXPECT_EQ(roomIndex, 3 * (c.lev - 1) + 4 + c.skaleAfter);
    // The cost is filled in even when there is no win to use.
    EXPECT_EQ(level.cost, c.lev == 1 ? 0 : 2);
    const std::string key = "level " + std::to_string(c.lev);
    EXPECT_EQ(saved("game", key), c.written ? c.skaleAfter : -99);
    EXPECT_EQ(r.situat, c.written ? "" : c.situat);
    EXPECT_EQ(r.levTmp, c.written ? 0 : c.levTmp);
  }
}

// The first call clears situat and levTmp, so the second finds no win. It returns the same room, 3
// * 1 + 4 + 1 = 8, and the stage stays at 1.
TEST_F(ProgressTest, OneWinAdvancesOnceHoweverOftenTheMapStarts) {
  startAtMap();
  oContSel& r = record();
  LevelProgress level;
  level.lev = 2;
  r.situat = "win";
  r.levTmp = 2;
  EXPECT_EQ(progress::advanceStage(r, level), 8);
  EXPECT_EQ(progress::advanceStage(r, level), 8);
  EXPECT_EQ(level.skale, 1);
}

TEST_F(ProgressTest, LoadReadsStageAndLockKeysWithTheirDefaults) {
  startAtMap("level 2=1\nclose 2=1\nlevel 3=7\nclose 3=0\nlevel 4=-2\nclose 4=9\nclose 5=abc\n");
  struct Case {
    int lev, skale, close;
  };
  // Stages outside 0 to 2 are brought to the nearest end, so 7 becomes 2 and -2 becomes 0. A lock
  // of 9 or "abc" ends as 2, while a stored 0 is a valid value and is kept. Level 1 has no keys
  // and gets stage 0 and lock 1.
  const Case cases[] = {{1, 0, 1}, {2, 1, 1}, {3, 2, 0}, {4, 0, 2}, {5, 0, 2}};
  for (const Case& c : cases) {
    LevelProgress level;
    level.lev = c.lev;
    progress::load(level);
    EXPECT_EQ(level.skale, c.skale) << c.lev;
    EXPECT_EQ(level.close, c.close) << c.lev;
  }
}

TEST_F(ProgressTest, BuyingALevelIsSavedAtOnce) {
  startAtMap("kolStar=5\n");
  oContSel& r = record();
  LevelProgress level;
  level.lev = 3;
  progress::load(level);
  // No win is waiting, so the stage does not move, but this call sets the cost of 2 that the
  // purchase takes: 5 - 2 = 3 stars remain.
  progress::advanceStage(r, level);
  ASSERT_EQ(level.close, 2);
  EXPECT_TRUE(progress::buy(r, level));
  EXPECT_EQ(level.close, 1);
  EXPECT_EQ(r.kolStar, 3);
  // On disk before any room start.
  EXPECT_EQ(saved("game", "close 3"), 1);
  EXPECT_EQ(saved("game", "kolStar"), 3);
  // Open already: nothing more to buy.
  EXPECT_FALSE(progress::buy(r, level));
  EXPECT_EQ(r.kolStar, 3);
}

TEST_F(ProgressTest, TooFewStarsOrALevelThatCannotBeBoughtChangesNothing) {
  startAtMap("kolStar=1\nclose 4=0\n");
  oContSel& r = record();
  for (int lev : {2, 4}) {
    LevelProgress level;
    level.lev = lev;
    progress::load(level);
    // advanceStage() is not run here, so the cost has to be set by hand before buying.
    level.cost = progress::levelCost(lev);
    EXPECT_FALSE(progress::buy(r, level));
    EXPECT_EQ(r.kolStar, 1);
    // A refused purchase writes nothing: level 4 keeps the 0 it was saved with, and level 2 still
    // has no lock key at all.
    EXPECT_EQ(saved("game", "close " + std::to_string(lev), -99), lev == 4 ? 0 : -99);
  }
}

// Every write replaces the file as a whole or not at all.
bool failRename(engine::storage::WriteStep step) { return step == engine::storage::WriteStep::Rename; }
// Returning true makes the save fail at the named step. Failing at Write and at Rename covers a
// break while the new content is written and one just before it takes the old file's place.
bool failWrite(engine::storage::WriteStep step) { return step == engine::storage::WriteStep::Write; }

TEST_F(ProgressTest, ACrashDuringASaveLeavesThePreviousFileWhole) {
  startAtMap("kolStar=4\nhghScore[1]=120\n");
  const std::string before = saveText();
  oContSel& r = record();
  r.kolStar = 40;
  for (auto hook : {&failRename, &failWrite}) {
    engine::storage::setWriteFaultHook(hook);
    r.save();
    // The hook is removed straight after the save, because one left in place would also break the
    // final save, which has to succeed.
    engine::storage::setWriteFaultHook(nullptr);
    EXPECT_EQ(saveText(), before);
  }
  // Nothing half-written is left beside it either.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
    (void)e;
    ++files;
  }
  // Only the save itself may remain in the directory, so a failed attempt has to clear away its
  // temporary file.
  EXPECT_EQ(files, 1);
  // The record still holds 40 after both failures, so an ordinary save can write it later.
  r.save();
  EXPECT_EQ(saved("game", "kolStar"), 40);
}

}  // namespace
