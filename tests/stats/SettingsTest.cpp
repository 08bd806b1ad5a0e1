// The settings store in quorvex.dat: operations, the three save points, persistence
// across runs and a tampered file.
#include "StatsFixture.h"
#include "engine/storage/ProtectedStore.h"
#include "stats/Facade.h"

using engine::Json;

using SettingsTest = StatsFixture;

TEST_F(SettingsTest, OperationsActOnTheMapAndMarkItChanged) {
  auto& c = create();
  EXPECT_EQ(c.settings, Json::object());
  EXPECT_EQ(c.settingsChanged, 0);
  EXPECT_EQ(c.qv_getSetting("currentPlayer", "Anonymous"), "Anonymous");
  // Without a default a missing key reads as null; with one, as above, the default is returned but
  // not stored, so qv_hasSetting() still gives 0.
  EXPECT_TRUE(c.qv_getSetting("currentPlayer").is_null());
  EXPECT_EQ(c.qv_hasSetting("currentPlayer"), 0);

  c.qv_setSetting("currentPlayer", "Ann");
  EXPECT_EQ(c.settingsChanged, 1);
  EXPECT_EQ(c.qv_getSetting("currentPlayer", "Anonymous"), "Ann");
  EXPECT_EQ(c.qv_hasSetting("currentPlayer"), 1);

  // The flag is put back by hand before each step, since it would otherwise still be 1 from the
  // previous one and prove nothing.
  c.settingsChanged = 0;
  c.qv_setSetting("currentPlayer", "Ann");  // the same value still marks it
  EXPECT_EQ(c.settingsChanged, 1);

  c.settingsChanged = 0;
  c.qv_deleteSetting("currentPlayer");
  EXPECT_EQ(c.settingsChanged, 1);
  EXPECT_EQ(c.qv_hasSetting("currentPlayer"), 0);

  c.qv_setPlayerID(17);
  // The id is filed under the player's name, here "Ann" from create(), and a number stays a
  // number. This entry is what lets a later run find the id again.
  EXPECT_EQ(c.qv_getSetting("Ann"), 17);
  EXPECT_EQ(c.qv_getPlayerID(), 17);
}

// The flag decides, not the content: an unchanged map writes no file at all. A save that does
// write sets the flag back to 0, so a repeated call has nothing to do.
TEST_F(SettingsTest, SavesOnlyWhenChanged) {
  auto& c = create();
  c.qv_saveSettings(c.settingsFile, c.settings);
  EXPECT_FALSE(std::filesystem::exists(dataPath("quorvex.dat")));
  c.qv_setSetting("k", "v");
  c.qv_saveSettings(c.settingsFile, c.settings);
  EXPECT_TRUE(std::filesystem::exists(dataPath("quorvex.dat")));
  EXPECT_EQ(c.settingsChanged, 0);
}

TEST_F(SettingsTest, EachSavePointWritesTheFile) {
  enum class Point { RoomEnd, Paused, GameEnd };
  for (Point point : {Point::RoomEnd, Point::Paused, Point::GameEnd}) {
    // start() keeps the data directory, so the file from the previous pass would otherwise still
    // be there and hide a save point that writes nothing.
    std::filesystem::remove(dataPath("quorvex.dat"));
    start();
    auto& c = create();
    c.qv_setSetting("Ann", "p1");
    frames(2);
    ASSERT_FALSE(std::filesystem::exists(dataPath("quorvex.dat")));  // no save point yet
    switch (point) {
      case Point::RoomEnd:
        game().gotoRoom("rmB");
        frames(1);
        break;
      case Point::Paused:
        game().setAppPaused(true);
        frames(1);
        break;
      case Point::GameEnd:
        game().shutdown();
        break;
    }
    EXPECT_TRUE(std::filesystem::exists(dataPath("quorvex.dat"))) << static_cast<int>(point);
    // The controller is read here even after shutdown(), so the game has to keep the object until
    // the next start() replaces it.
    EXPECT_EQ(c.settingsChanged, 0);
  }
}

// The first run's reference lives in its own block because the second start() destroys that game
// and its controller with it.
TEST_F(SettingsTest, StoreSurvivesTheRunWithValuesOfEachKind) {
  {
    start();
    auto& c = create("Ann");
    c.qv_setSetting("currentPlayer", "Ann");
    c.qv_setSetting("Ann", "p42");
    c.qv_setSetting("Bob", 7);
    c.qv_setSetting("Юля", "ю1");
    game().shutdown();
  }
  start();
  const std::size_t from = mark();
  auto& c = create("Ann");
  EXPECT_EQ(c.settings, Json::parse(R"({"currentPlayer":"Ann","Ann":"p42","Bob":7,"Юля":"ю1"})"));
  // Nobody sets the id in this run: it is looked up in the loaded map under the name "Ann".
  // Loading is not a change, so the flag below stays 0.
  EXPECT_EQ(c.playerID, "p42");
  EXPECT_EQ(c.settingsChanged, 0);
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"Ann", "p42 :OK"}));
  // Sealed: the names and ids are not readable in the file.
  const std::string raw = read(dataPath("quorvex.dat"));
  EXPECT_EQ(raw.find("p42"), std::string::npos);
  EXPECT_EQ(raw.find("currentPlayer"), std::string::npos);
}

// Takes three runs: one saves both keys, the next loads them and deletes one, the last reads what
// is left. The deletion has to mark the map as changed, or the shutdown would not write it.
TEST_F(SettingsTest, DeletedKeysStayDeletedAfterTheSave) {
  {
    start();
    auto& c = create();
    c.qv_setSetting("a", 1);
    c.qv_setSetting("b", 2);
    game().shutdown();
  }
  {
    start();
    auto& c = create();
    c.qv_deleteSetting("a");
    game().shutdown();
  }
  start();
  EXPECT_EQ(create().settings, Json::parse(R"({"b":2})"));
}

TEST_F(SettingsTest, TamperedFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    start();
    auto& c = create();
    c.qv_setSetting("Ann", "p42");
    game().shutdown();
  }
  std::string raw = read(dataPath("quorvex.dat"));
  ASSERT_FALSE(raw.empty());
  // XOR with a nonzero value always alters the byte, so the file is certain to differ while its
  // length stays the same.
  raw[raw.size() / 2] = static_cast<char>(raw[raw.size() / 2] ^ 0x5A);
  {
    std::ofstream out(dataPath("quorvex.dat"), std::ios::binary | std::ios::trunc);
    out << raw;
  }
  start();
  auto& c = create("Ann");
  // One altered byte rejects the whole file; no entry is salvaged. The rejected file is kept under
  // the added .bad suffix, which frees the normal name for the next save.
  EXPECT_EQ(c.settings, Json::object());
  EXPECT_TRUE(c.playerID.is_null());
  EXPECT_TRUE(std::filesystem::exists(dataPath("quorvex.dat.bad")));
  // The store is usable: a new id is kept again.
  c.qv_setPlayerID("p43");
  game().shutdown();
  start();
  EXPECT_EQ(create("Ann").playerID, "p43");
}

TEST_F(SettingsTest, MissingFileGivesAnEmptyMapAndLogsNothingAboutIt) {
  start();
  const std::size_t from = mark();
  auto& c = create("Ann");
  EXPECT_EQ(c.settings, Json::object());
  // Only the name is logged. The second line, seen when a stored id is found, must not appear.
  EXPECT_EQ(linesSince(from), std::vector<std::string>{"Ann"});
}
