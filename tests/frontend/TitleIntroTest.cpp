// The title screen's intro: creation, glitch bursts and their timers, the fades, the
// screen glitch with the menu music, and the streaks.
#include <algorithm>

#include "TitleFixture.h"
#include "frontend/oDebug.h"
#include "level/effects/oPyl2.h"

namespace {

using TitleIntro = TitleFixture;

// Drives the title screen through its opening stages in a headless game and checks fields, timers,
// fades and sounds at exact frames. Bursts normally come after a random delay, so the tests set
// the burst timer to 1 and run a frame; that frame belongs to the burst and counts in the sums
// that follow. Each burst raises the stage up to 3, and the stage decides which fade moves. Where
// chance decides what a burst does, the tests check ranges or compare counts taken before and
// after it.
TEST_F(TitleIntro, CreationSetsFieldsTextsAndTimers) {
  struct Case {
    const char* lng;
    const char* txt;
    const char* txt2;
  };
  const Case cases[] = {{"eng", "Welcome to the game ", "Tap to screen"},
                        {"rus", "Добро пожаловать в игру ", "Нажмите на экран"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lng);
    writeCurrentSave(c.lng);
    start();
    const oMainMenu& m = menu();
    EXPECT_EQ(m.txt, c.txt);
    EXPECT_EQ(m.txt2, c.txt2);
    EXPECT_EQ(m.start, 0);
    EXPECT_EQ(m.tap, 0);
    EXPECT_EQ(m.goRoom, 0);
    EXPECT_EQ(m.alD, 1);
    EXPECT_DOUBLE_EQ(m.vrs, 0.31);
    EXPECT_DOUBLE_EQ(m.vrsFile, 0.31);
    for (double a : {m.al, m.al2, m.al3, m.al4, m.al5, m.al6}) EXPECT_EQ(a, 0);
    // One frame has run since creation.
    EXPECT_GE(m.timer(oMainMenu::kBurstTimer), 60 - 1);
    EXPECT_LE(m.timer(oMainMenu::kBurstTimer), 310);
    EXPECT_EQ(m.timer(oMainMenu::kFlagsTimer), -1);
    for (const std::string& line : messages().mess) EXPECT_EQ(line, "");
  }
}

// Without a save the file version reads as 0, while the game's own version is still 0.31.
TEST_F(TitleIntro, FirstRunCopiesTheMissingFileVersion) {
  start();
  EXPECT_DOUBLE_EQ(menu().vrs, 0.31);
  EXPECT_DOUBLE_EQ(menu().vrsFile, 0);
}

TEST_F(TitleIntro, FirstBurstComesWithinItsRangeAndAdvancesTheStage) {
  start();
  int waited = 1;  // the frame of creation
  // The bound of 400 lies well past the latest burst at 310, so a burst that fails to come ends in
  // a failed check and not in an endless loop.
  while (menu().start == 0 && waited < 400) {
    frames(1);
    ++waited;
  }
  EXPECT_GE(waited, 60);
  EXPECT_LE(waited, 310);
  EXPECT_EQ(menu().start, 1);
}

TEST_F(TitleIntro, EachBurstStepsTheStageGlitchesAndRearms) {
  start();
  // The repeated 3 shows that a fourth burst leaves the stage at its top value while still
  // glitching and rearming.
  for (int expected : {1, 2, 3, 3}) {
    SCOPED_TRACE(expected);
    burst();
    oMainMenu& m = menu();
    EXPECT_EQ(m.start, expected);
    EXPECT_EQ(m.glitch, 1);
    for (int f : {m.r, m.r2, m.r3, m.r4, m.r5, m.r6}) EXPECT_TRUE(f == 0 || f == 1);
    EXPECT_GE(m.timer(oMainMenu::kBurstTimer), 100);
    EXPECT_LE(m.timer(oMainMenu::kBurstTimer), 350);
    EXPECT_EQ(m.timer(oMainMenu::kFlagsTimer), 20);
    // Captured in the burst's own frame; the glitch lasts 30 frames from there.
    EXPECT_EQ(m.timer(oMainMenu::kGlitchTimer), 30);
    EXPECT_NE(m.sprCustom[1], engine::gfx::kNoSprite);
    EXPECT_EQ(m.sprCustom[0], engine::gfx::kNoSprite);
    // The flags are cleared 20 frames after the burst and the glitch ends after 30 (19 + 1 + 9 +
    // 1). The rearmed delay is at least 100, so no burst of the game's own can fall in between.
    frames(19);
    EXPECT_EQ(m.timer(oMainMenu::kFlagsTimer), 1);
    frames(1);
    for (int f : {m.r, m.r2, m.r3, m.r4, m.r5, m.r6}) EXPECT_EQ(f, 0);
    frames(9);
    EXPECT_EQ(m.glitch, 1);
    frames(1);
    EXPECT_EQ(m.glitch, 0);
    for (auto piece : m.sprCustom) EXPECT_EQ(piece, engine::gfx::kNoSprite);
  }
}

// The flags are random, so the expected number of plays is worked out from the flags the burst has
// just set: one play if at least one is up, however many there are.
TEST_F(TitleIntro, GlitchAnimationSoundPlaysOnlyWithAFlagAndPausesWithTheFlags) {
  start();
  int withFlag = 0;
  for (int i = 0; i < 12; ++i) {
    const int before = plays("sndGlitchAn");
    burst();
    const oMainMenu& m = menu();
    const bool any = m.r || m.r2 || m.r3 || m.r4 || m.r5 || m.r6;
    EXPECT_EQ(plays("sndGlitchAn") - before, any ? 1 : 0);
    withFlag += any;
    frames(20);
    EXPECT_FALSE(playing("sndGlitchAn"));
    // Together with the burst and the 20 frames above, a round takes 36 frames, so the 30-frame
    // glitch is over before the next burst.
    frames(15);
  }
  // If no burst had raised a flag, the loop would have checked silence alone.
  EXPECT_GT(withFlag, 0);
}

TEST_F(TitleIntro, FadesRiseOnlyInTheirOwnStage) {
  start();
  burst();  // stage 1
  // Taken after the burst's frame, so a step made in that frame is not counted among the ten of
  // 0.01 that follow.
  const double al0 = menu().al;
  frames(10);
  EXPECT_NEAR(menu().al, al0 + 0.1, 1e-9);
  EXPECT_EQ(menu().al2, 0);
  burst();  // stage 2
  const double alStage1 = menu().al;
  frames(20);
  EXPECT_NEAR(menu().al, alStage1, 1e-12);
  // 21 steps: the frame of the burst already raises al2 once, then 20 more follow, giving 0.105.
  EXPECT_NEAR(menu().al2, 0.005 * 21, 1e-9);
  burst();  // stage 3: the logo stays partly faded in for good
  const double logo = menu().al2;
  frames(300);
  EXPECT_NEAR(menu().al2, logo, 1e-12);
  EXPECT_LT(menu().al2, 1);
}

TEST_F(TitleIntro, PromptPulsesFiftyFramesEachWay) {
  start();
  for (int i = 0; i < 3; ++i) burst();
  oMainMenu& m = menu();
  // A rearmed burst may come after only 100 frames and the pulse is followed for 101, so the timer
  // is moved out of reach.
  m.setTimer(oMainMenu::kBurstTimer, 10000);
  m.al3 = 0;
  m.alD = 1;
  frames(49);
  // The step is 0.02, so 49 frames give 0.98; the fiftieth reaches 1 and turns the direction in
  // the same frame.
  EXPECT_NEAR(m.al3, 0.98, 1e-9);
  EXPECT_EQ(m.alD, 1);
  frames(1);
  EXPECT_NEAR(m.al3, 1, 1e-9);
  EXPECT_EQ(m.alD, 0);
  frames(49);
  EXPECT_NEAR(m.al3, 0.02, 1e-9);
  frames(1);
  EXPECT_NEAR(m.al3, 0, 1e-9);
  EXPECT_EQ(m.alD, 1);
  frames(1);
  EXPECT_NEAR(m.al3, 0.02, 1e-9);
}

TEST_F(TitleIntro, MenuMusicIsSilentUntilTheFirstBurstAndRestartsWithEach) {
  start();
  // The first burst could come by itself after 60 frames, inside the 100 watched here.
  menu().setTimer(oMainMenu::kBurstTimer, 10000);
  frames(100);
  EXPECT_EQ(plays("sndMainMenuFon"), 0);
  burst();
  EXPECT_EQ(plays("sndMainMenuFon"), 1);
  EXPECT_TRUE(playing("sndMainMenuFon"));
  frames(40);
  burst();
  EXPECT_EQ(plays("sndMainMenuFon"), 2);
  // Two plays but one sounding: the new burst replaces the running music and does not lay a second
  // copy over it.
  EXPECT_EQ(game_->audio().stats(game_->audio().sound("sndMainMenuFon")).playing, 1);
}

TEST_F(TitleIntro, MusicAndSoundOffKeepTheBurstsSilent) {
  start();
  oDebug* prefs = game_->first<oDebug>();
  // 1 switches an option off. Both are set before the first burst, so no music is running yet.
  prefs->msc = 1;
  prefs->snd = 1;
  for (int i = 0; i < 6; ++i) {
    burst();
    frames(35);
  }
  for (const char* s : {"sndMainMenuFon", "sndGlitchAn", "sndGlitchO", "sndGlitchFon", "sndGlitch1"})
    EXPECT_EQ(plays(s), 0) << s;
}

TEST_F(TitleIntro, GlitchSoundsPlayLoopedAndPauseWhenTheGlitchEnds) {
  start();
  const char* sounds[] = {"sndGlitchO", "sndGlitchFon", "sndGlitch1"};
  int started = 0;
  for (int i = 0; i < 6; ++i) {
    burst();
    // One frame before the glitch ends. A looped sound started by the burst must still be heard,
    // and the next frame must silence it.
    frames(29);
    for (const char* s : sounds) started += game_->soundPlaying(s) ? 1 : 0;  // looped: still sounding
    frames(1);
    for (const char* s : sounds) EXPECT_FALSE(game_->soundPlaying(s)) << s;
  }
  int total = 0;
  for (const char* s : sounds) total += plays(s);
  EXPECT_GT(total, 0);
  // Each play counted by the mixer was still sounding at frame 29, so none ran out early or was
  // started twice in one glitch.
  EXPECT_EQ(started, total);
}

TEST_F(TitleIntro, StreaksComeOneToSixteenFramesApartAlongTheLeftEdge) {
  start();
  // Streaks leave the room on their own, so count the new ones frame by frame.
  engine::InstanceId newest = 0;
  int created = 0, gap = 0, longestGap = 0;
  for (int i = 0; i < 400; ++i) {
    bool fresh = false;
    game_->each<oPyl2>([&](oPyl2& s) {
      if (s.id() <= newest) return;
      // Ids grow with creation, so an id above the highest seen so far marks a new streak. Those
      // already present after start() count in the first pass.
      newest = s.id();
      fresh = true;
      ++created;
    });
    gap = fresh ? 0 : gap + 1;
    longestGap = std::max(longestGap, gap);
    frames(1);
  }
  EXPECT_GE(created, 400 / 16);
  EXPECT_LE(created, 400);
  // Sixteen frames from one streak to the next leave at most 15 passes without a new one.
  EXPECT_LT(longestGap, 16);
}

}  // namespace
