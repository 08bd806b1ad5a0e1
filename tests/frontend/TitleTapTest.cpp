// The title screen's tap: when it is accepted, what it does (sounds, streaks, save,
// sign-in and its log lines), the outro to the level map; and the message log.
#include <algorithm>

#include "TitleFixture.h"
#include "engine/script/Operations.h"
#include "engine/storage/IniFile.h"
#include "frontend/oDebug.h"
#include "level/effects/oPyl2.h"
#include "stats/oQuorvexController.h"

namespace {

using engine::Json;

// Taps the title screen in a headless game and follows the results: sounds, streaks, the saved
// version and language, the sign-in lines in the message log, and the outro that leads to the
// level map. A first run must reach stage 3 before a tap counts, while a run with a current save
// takes it at once, so most tests write that save before start(). tap() runs one frame itself, and
// the outro begins in the frame after it. New streaks are told from older ones by their ids, which
// grow with creation.
class TitleTap : public TitleFixture {
 protected:
  /// The newest streak's id (0 when none).
  engine::InstanceId newestStreak() {
    engine::InstanceId newest = 0;
    game_->each<oPyl2>([&](oPyl2& s) { newest = std::max(newest, s.id()); });
    return newest;
  }
  /// Streaks created after the one with id `since`, with their x.
  int streaksSince(engine::InstanceId since, float& minX, float& maxX) {
    // With no new streak, minX and maxX keep their starting values of 1e9 and -1e9, so they mean
    // something only when the count is above 0.
    int n = 0;
    minX = 1e9f;
    maxX = -1e9f;
    game_->each<oPyl2>([&](oPyl2& s) {
      if (s.id() <= since) return;
      ++n;
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
    });
    return n;
  }
  oQuorvexController& statsClient() { return *game_->first<oQuorvexController>(); }
  // Streaks also appear on a timer and would mix with those of a tap; a natural burst would change
  // the stage.
  void stopTimers() {
    menu().setTimer(oMainMenu::kBurstTimer, 100000);
    menu().setTimer(oMainMenu::kStreakTimer, 100000);
  }
};

TEST_F(TitleTap, FirstRunAcceptsATapOnlyFromStageThree) {
  start();
  stopTimers();
  for (int stage = 0; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    const bool accepted = stage == 3;
    game_->destroyAll(oPyl2::staticType());
    // Removal takes effect with this frame, so the count from id 0 below sees the tap's streaks
    // alone.
    frames(1);
    const int taps = plays("sndTap");
    tap();
    EXPECT_EQ(menu().tap, accepted ? 1 : 0);
    EXPECT_EQ(plays("sndTap") - taps, accepted ? 1 : 0);
    float minX = 0, maxX = 0;
    EXPECT_EQ(streaksSince(0, minX, maxX), accepted ? oMainMenu::kTapStreaks : 0);
    if (accepted) {
      EXPECT_GE(minX, -2);
      EXPECT_LE(maxX, 0);
    }
    // Index 10 holds the newest log line, so it stays empty until a tap signs in.
    EXPECT_EQ(messages().mess[10].empty(), !accepted);
    // A refused tap leaves the stage as it was; the burst moves to the next one. After the
    // accepted tap the loop is done.
    if (!accepted) burst();
  }
}

TEST_F(TitleTap, LaterRunWithACurrentSaveAcceptsATapAtOnce) {
  writeCurrentSave();
  start();
  EXPECT_EQ(menu().start, 0);
  tap();
  EXPECT_EQ(menu().tap, 1);
}

TEST_F(TitleTap, TapSavesVersionAndLanguageAndSwitchesTheMusic) {
  writeCurrentSave("rus");
  start();
  burst();  // the menu music is playing
  ASSERT_TRUE(playing("sndMainMenuFon"));
  // With the old save deleted, the values read below can only have been written by the tap. The
  // language must therefore come from what the game loaded at start.
  std::filesystem::remove(savePath());
  tap();
  engine::storage::IniFile ini(savePath());
  EXPECT_EQ(ini.getNumber("perf", "ver", 0), 0.31);
  EXPECT_EQ(ini.getText("perf", "lng", ""), "rus");
  EXPECT_FALSE(playing("sndMainMenuFon"));
  // A lower bound, because the burst above may have played this sound as well.
  EXPECT_EQ(plays("sndGlitch1") >= 1, true);
  EXPECT_EQ(plays("sndMusic"), 1);
  EXPECT_EQ(plays("sndTap"), 1);
}

TEST_F(TitleTap, TapWithSoundAndMusicOffPlaysNothingButStillStopsTheMenuMusic) {
  writeCurrentSave();
  start();
  burst();
  ASSERT_TRUE(playing("sndMainMenuFon"));
  oDebug* prefs = game_->first<oDebug>();
  // Switched off only after the burst, so the menu music is already running and the tap has
  // something to stop.
  prefs->snd = 1;
  prefs->msc = 1;
  // The burst may have played this sound while sound was still on, so the count is compared and
  // not expected to be 0.
  const int glitch1 = plays("sndGlitch1");
  tap();
  EXPECT_EQ(menu().tap, 1);
  EXPECT_FALSE(playing("sndMainMenuFon"));
  EXPECT_EQ(plays("sndTap"), 0);
  EXPECT_EQ(plays("sndMusic"), 0);
  EXPECT_EQ(plays("sndGlitch1"), glitch1);
}

// An id may be text or a number and is logged the same way. Without one, the log says it is not
// identified and FirstPlay is set to 1.
TEST_F(TitleTap, SignInLogsTheNameAndWhetherTheStatisticsIdIsKnown) {
  struct Case {
    const char* name;
    Json id;  // stored under the name before the tap; null: none
    const char* idLine;
    bool firstPlay;
  };
  const Case cases[] = {{"Ann", nullptr, "login in: ID не идентифицирован", true},
                        {"Пётр", "q42", "login in: ID q42 :OK", false},
                        {"Bob", 17, "login in: ID 17 :OK", false},
                        {"", nullptr, "login in: ID не идентифицирован", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings stored for one name must not reach the next case, and the log is searched as a
    // whole, so both are cleared.
    std::filesystem::remove_all(dir_ / "data");
    std::filesystem::create_directories(dir_ / "data");
    std::filesystem::remove(dir_ / "log.txt");
    writeCurrentSave();
    start();
    // The name is set by hand because the tap comes before the identity object has loaded one.
    game_->global("OurName") = c.name;
    if (!c.id.is_null()) statsClient().qv_setSetting(c.name, c.id);
    tap();
    EXPECT_EQ(game_->global("CurrentPlayer"), c.name);
    EXPECT_EQ(statsClient().qv_getSetting("currentPlayer"), c.name);
    EXPECT_EQ(statsClient().playerNickname, c.name);
    EXPECT_EQ(statsClient().playerID, c.id);
    const std::string login = std::string("login in: ") + c.name;
    EXPECT_EQ(messages().mess[9], login);
    EXPECT_EQ(messages().mess[10], c.idLine);
    EXPECT_NE(logText().find(login + "\n"), std::string::npos);
    // contains() comes first, so a global that was not set counts as no first play.
    EXPECT_EQ(game_->globals().contains("FirstPlay") && game_->global("FirstPlay") == 1, c.firstPlay);
    game_.reset();
  }
}

TEST_F(TitleTap, OutroCrossFadesHoldsThenFadesOutToTheLevelMap) {
  writeCurrentSave();
  start();
  tap();
  oMainMenu& m = menu();
  // The tap comes after the frame's step, so the cross-fade starts in the next frame.
  EXPECT_EQ(m.al4, 0);
  frames(1);
  EXPECT_NEAR(m.al4, 0.01, 1e-9);
  EXPECT_NEAR(m.al6, 0.001, 1e-9);
  // Frame 99 of the cross-fade, at 0.01 a frame; the hold must not have begun yet.
  frames(98);
  EXPECT_EQ(m.timer(oMainMenu::kHoldTimer), -1);
  frames(1);  // the hundredth frame of cross-fade
  EXPECT_EQ(m.al4, 1);
  EXPECT_EQ(m.al5, 1);
  EXPECT_EQ(m.al, 0);
  EXPECT_EQ(m.al2, 0);
  EXPECT_EQ(m.timer(oMainMenu::kHoldTimer), 300);
  frames(299);
  EXPECT_EQ(m.goRoom, 0);
  const double grunge = m.al6;
  // al6 keeps rising by 0.001 a frame through the hold: 100 + 299 frames give 0.399.
  EXPECT_NEAR(grunge, 0.399, 1e-9);
  frames(1);
  EXPECT_EQ(m.goRoom, 1);
  EXPECT_EQ(m.timer(oMainMenu::kLeaveTimer), 200);
  // The fade-out takes its first step in the very frame the hold ends. It needs 100 of the 200
  // frames before the room changes, so al4 has long been at 0 by then.
  EXPECT_NEAR(m.al4, 0.99, 1e-9);
  frames(199);
  EXPECT_EQ(roomName(), "mainRoom");
  EXPECT_EQ(menu().al4, 0);
  frames(1);
  EXPECT_EQ(roomName(), "SelLevel");
  EXPECT_EQ(game_->count<oMainMenu>(), 0);
  EXPECT_EQ(game_->count<oMess>(), 0);
}

TEST_F(TitleTap, AFurtherTapRepeatsItsStepsWithoutChangingTheTiming) {
  writeCurrentSave();
  start();
  tap();
  // Keeps timed streaks out of the count that follows the second tap.
  stopTimers();
  frames(50);
  const engine::InstanceId before = newestStreak();
  tap();
  float minX = 0, maxX = 0;
  EXPECT_EQ(streaksSince(before, minX, maxX), oMainMenu::kTapStreaks);
  EXPECT_EQ(plays("sndTap"), 2);
  EXPECT_EQ(plays("sndMusic"), 2);
  // The first tap came before the identity object loaded the name; the second signs in with it.
  EXPECT_EQ(messages().mess[7], "login in: ");
  EXPECT_EQ(messages().mess[9], "login in: Анон");
  EXPECT_EQ(game_->global("CurrentPlayer"), "Анон");
  frames(48);  // 99 frames since the first tap
  EXPECT_EQ(menu().timer(oMainMenu::kHoldTimer), -1);
  frames(1);
  EXPECT_EQ(menu().timer(oMainMenu::kHoldTimer), 300);
}

TEST_F(TitleTap, BurstsStopAfterTheTap) {
  writeCurrentSave();
  start();
  tap();
  const int stage = menu().start;
  // The timer does run out here, but after a tap it neither raises the stage nor starts a glitch,
  // and it is not set again.
  burst();
  EXPECT_EQ(menu().start, stage);
  EXPECT_EQ(menu().glitch, 0);
  EXPECT_EQ(menu().timer(oMainMenu::kBurstTimer), -1);
}

TEST_F(TitleTap, GlitchRunningAtTheTapCapturesNoMoreButEndsOnTime) {
  start();
  for (int i = 0; i < 3; ++i) {
    burst();
    // Lets the 30-frame glitch of each burst finish, so the one tapped into below is the fourth
    // burst's own.
    frames(31);
  }
  burst();
  frames(4);
  tap();  // 5 frames into the glitch
  ASSERT_EQ(menu().tap, 1);
  // A copy, so it can be compared with the live pieces five frames later.
  const auto pieces = menu().sprCustom;
  frames(5);
  EXPECT_EQ(menu().sprCustom, pieces);
  EXPECT_EQ(menu().glitch, 1);
  // 4 + 1 + 5 + 20 frames since the burst make 30, the full length, so the tap has neither cut nor
  // stretched the glitch.
  frames(20);
  EXPECT_EQ(menu().glitch, 0);
}

class TitleMessageLog : public TitleFixture {};

TEST_F(TitleMessageLog, KeepsTheNewestElevenLinesNewestLast) {
  start();
  for (int i = 1; i <= 11; ++i) frontend::addMess("line " + std::to_string(i));
  for (int i = 0; i < oMess::kLines; ++i) EXPECT_EQ(messages().mess[static_cast<std::size_t>(i)], "line " + std::to_string(i + 1));
  // All eleven places are taken, so a further line pushes out the oldest and moves the others up
  // by one.
  frontend::addMess("line 12");
  EXPECT_EQ(messages().mess[0], "line 2");
  EXPECT_EQ(messages().mess[10], "line 12");
}

TEST_F(TitleMessageLog, IsANamedOperationAndHarmlessWithoutALog) {
  start();
  const engine::script::Operation* op = engine::script::findOperation("addMess");
  ASSERT_NE(op, nullptr);
  const Json result = (*op)(menu(), {Json("из скрипта")});
  EXPECT_TRUE(result.is_null());
  EXPECT_EQ(messages().mess[10], "из скрипта");
  EXPECT_EQ(messages().mess[9], "");
  game_->destroyAll(oMess::staticType());
  // Lets the removal take effect, so the call below finds no log; it must neither fail nor create
  // one.
  frames(1);
  frontend::addMess("nobody reads this");
  EXPECT_EQ(game_->count<oMess>(), 0);
}

}  // namespace
