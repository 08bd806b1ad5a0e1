// The identity object: the name reload, game-services player information, the
// achievement report at every room start, the ad state; and the name entry room.
#include "FrontendFixture.h"
#include "engine/input/Input.h"
#include "frontend/SaveFile.h"
#include "frontend/oLoginServ.h"
#include "frontend/oSimpleTextButton.h"
#include "frontend/oTextBox.h"

namespace {

using engine::Json;

// settings_ is copied into the configuration by start(), so a test must fill it before that call.
class IdentityTest : public FrontendFixture {
 protected:
  Json& global(const std::string& name) { return game_->global(name); }
  int countLines(const std::string& line) const {
    const std::string text = logText();
    int n = 0;
    // Counts occurrences of the text, not whole lines; the callers end it with a newline so that a
    // longer line with the same beginning is not counted.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }
};

TEST_F(IdentityTest, CreationSetsGlobalsAndLeaderboards) {
  // The number in the key picks the entry to replace: leaderboard-2 ends up in board[2].
  settings_["leaderboard-2"] = "CustomBoardForTwo";
  engine::Game& g = start();
  EXPECT_EQ(global("OurName"), "");
  EXPECT_EQ(global("OurId"), -1);
  EXPECT_EQ(g.first<oLoginServ>()->interstitial_loaded, 0);
  const Json& board = global("board");
  ASSERT_TRUE(board.is_array());
  // Six entries let the level number, 1 to 5, be the index directly.
  ASSERT_EQ(board.size(), 6u);
  EXPECT_EQ(board[2], "CustomBoardForTwo");
  EXPECT_EQ(board[4], "");  // level 4 has no leaderboard
  for (int l : {1, 3, 5}) EXPECT_EQ(board[static_cast<std::size_t>(l)].get<std::string>().size(), 18u) << l;
}

TEST_F(IdentityTest, NameReloadsFiftyFramesAfterItIsFoundEmpty) {
  struct Case {
    const char* save;  // null: no save before start-up
    const char* name;
  };
  const Case cases[] = {{nullptr, "Анон"},
                        {"[perf]\nver=0.31\n[player]\nname=Ann\n", "Ann"},
                        {"[perf]\nver=0.31\n[player]\nname=Пётр\n", "Пётр"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(savePath());
    if (c.save) writeSave(c.save);
    start();
    // The first frame finds the name empty and sets the timer to 50; fifty more frames run it
    // down, so the load comes in frame 51.
    frames(50);
    EXPECT_EQ(global("OurName"), "");
    frames(1);
    EXPECT_EQ(global("OurName"), c.name);
  }
}

TEST_F(IdentityTest, AnEmptyStoredNameIsReloadedEveryFiftyFrames) {
  writeSave("[perf]\nver=0.31\n[player]\nname=\n");
  start();
  frames(51);
  EXPECT_EQ(global("OurName"), "");
  // Re-armed by the step of the frame in which the load found nothing.
  EXPECT_EQ(game_->first<oLoginServ>()->timer(oLoginServ::kNameTimer), 50);
  // Stored while the game runs, so the next load has to look at the file again. The timer stands
  // at 50 here: 49 frames leave it at 1 and the one after loads.
  frontend::save::write(frontend::save::name(), "Late");
  frames(49);
  EXPECT_EQ(global("OurName"), "");
  frames(1);
  EXPECT_EQ(global("OurName"), "Late");
}

TEST_F(IdentityTest, WithoutASaveTheNameStaysEmpty) {
  start();
  // Removed after the start, because start-up itself writes a save with the version. The 120
  // frames cover the reloads due at frames 51 and 101, and with no file not even the default name
  // is used.
  std::filesystem::remove(savePath());
  frames(120);
  EXPECT_EQ(global("OurName"), "");
}

TEST_F(IdentityTest, PlayerInformationFromGameServices) {
  struct Case {
    Json id;
    bool saved;
    const char* logged;
  };
  // An id of -1, as a number or as text, leaves the name in memory for the run but keeps it out of
  // the save; the other id gets it stored.
  const Case cases[] = {{"g123", true, "Ann - g123"}, {-1, false, "Ann - -1"}, {"-1", false, "Ann - -1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    std::filesystem::remove(savePath());
    start(true, true);
    game_->queueNotification("game-services", Json{{"type", "player"}, {"name", "Ann"}, {"playerid", c.id}});
    frames(1);
    EXPECT_EQ(global("OurName"), "Ann");
    EXPECT_EQ(global("OurId"), c.id);
    EXPECT_EQ(countLines(c.logged + std::string("\n")), 1);
    EXPECT_EQ(engine::storage::IniFile(savePath()).getText("player", "name", "(none)"), c.saved ? "Ann" : "(none)");
    for (const char* what : {"challenges", "friends", "progress"})
      EXPECT_EQ(countLines(std::string("game-services: request what=") + what + "\n"), 1) << what;
  }
}

TEST_F(IdentityTest, AchievementIsReportedAtEveryRoomStart) {
  settings_["achievement-id"] = "AchievementIdXYZ01";
  start(true, true);
  const std::string line = "game-services: achievement id=AchievementIdXYZ01 percent=100\n";
  EXPECT_EQ(countLines(line), 1);  // the boot room
  enter("SelLevel");
  enter("rmLvl1");
  // Restarting the room that is already open counts as a start too: boot, SelLevel, rmLvl1 and
  // this one make 4.
  game_->restartRoom();
  frames(1);
  EXPECT_EQ(countLines(line), 4);
}

TEST_F(IdentityTest, InterstitialStateFollowsTheAdNotifications) {
  engine::Game& g = start();
  oLoginServ* id = g.first<oLoginServ>();
  frames(3);
  EXPECT_EQ(id->interstitial_loaded, 0);  // this build's status poll never says "Ready"
  g.queueNotification("ads", Json{{"type", "interstitial_load"}, {"loaded", 0}});
  frames(1);
  EXPECT_EQ(id->interstitial_loaded, 0);
  g.queueNotification("ads", Json{{"type", "interstitial_load"}, {"loaded", 1}});
  frames(1);
  EXPECT_EQ(id->interstitial_loaded, 1);
  // Neither of these notifications lowers the flag: it stays 1 even after the ad is closed.
  g.queueNotification("ads", Json{{"type", "interstitial_closed"}});
  g.queueNotification("ads", Json{{"type", "banner_load"}, {"loaded", "1"}});
  frames(1);
  EXPECT_EQ(id->interstitial_loaded, 1);
}

TEST_F(IdentityTest, NameEntryTypesAndConfirms) {
  struct Case {
    const char* typed;
  };
  for (const Case& c : {Case{"Ann"}, Case{""}, Case{"Пётр Ш."}}) {
    SCOPED_TRACE(c.typed);
    std::filesystem::remove(savePath());
    engine::Game& g = start();
    enter("rmLogin");
    tap(100, 100);  // anywhere: shows the text entry
    EXPECT_TRUE(g.input().keyboardShown());
    g.input().typeText(c.typed);
    frames(1);
    EXPECT_EQ(g.first<oTextBox>()->text, c.typed);
    tap(640, 450);  // the confirm button
    EXPECT_FALSE(g.input().keyboardShown());
    EXPECT_EQ(global("OurName"), c.typed);
    EXPECT_EQ(roomName(), "mainRoom");
    // The default tells an empty name that was confirmed and stored from a name that was never
    // written.
    EXPECT_EQ(engine::storage::IniFile(savePath()).getText("player", "name", "(none)"), c.typed);
  }
}

TEST_F(IdentityTest, ASecondTapHidesTheEntryAndTheNextContinuesTheText) {
  engine::Game& g = start();
  enter("rmLogin");
  tap(10, 10);
  g.input().typeText("An");
  frames(1);
  // Each tap away from the button switches the entry: shown, hidden, shown. The text survives the
  // hiding, so the last n makes Ann; had zz been taken, it would be Anzzn.
  tap(10, 10);
  EXPECT_FALSE(g.input().keyboardShown());
  g.input().typeText("zz");  // ignored while hidden
  frames(1);
  EXPECT_EQ(g.first<oTextBox>()->text, "An");
  tap(10, 10);
  g.input().typeText("n");
  frames(1);
  EXPECT_EQ(g.first<oTextBox>()->text, "Ann");
}

}  // namespace
