// The settings window: what it creates, its unfolding and glow wipe, the toggles reading
// and flipping the preferences (written to the save at once), and closing it.
#include "MapFixture.h"
#include "frontend/oDebug.h"
#include "frontend/settings/oButCheck.h"
#include "frontend/settings/oSettingWin.h"
#include "level/results/oButR.h"

namespace {

// Opens the settings window over the level map in a headless game and steps it frame by frame, so
// animation lengths are checked as exact frame counts. The save has to be written before the game
// starts, because the preferences are taken from it. saved() opens the file anew on each call, so
// it shows what has reached the disk and not what the game holds in memory. In both places 0 means
// the option is on and 1 means it is off.
class SettingsWindowTest : public MapFixture {
 protected:
  oSettingWin& open(const std::string& setting = "snd=0\nmsc=0\n") {
    writeSave("[perf]\nver=0.31\n[setting]\n" + setting);
    start();
    enter("SelLevel");
    return *game_->create<oSettingWin>(640, 360, -10);
  }
  oButCheck& toggle(int i) { return *static_cast<oButCheck*>(game_->nth(oButCheck::staticType(), i)); }
  // The default of -99 keeps an absent key from passing for a stored 0 or 1.
  double saved(const std::string& key) const {
    return engine::storage::IniFile(savePath()).getNumber("setting", key, -99);
  }
};

TEST_F(SettingsWindowTest, TheWindowCreatesItsTogglesAndCloseButton) {
  open();
  engine::Game& g = *game_;
  ASSERT_EQ(g.count<oButCheck>(), 2);
  ASSERT_EQ(g.count<oButR>(), 1);
  const oButR& close = *g.first<oButR>();
  EXPECT_EQ(close.s, "set");
  EXPECT_EQ(close.x, 618);
  EXPECT_EQ(close.y, 540);
  EXPECT_EQ(close.depth, -50);
  EXPECT_EQ(toggle(0).s, "snd");
  EXPECT_EQ(toggle(0).x, 580);
  EXPECT_EQ(toggle(0).y, 230);
  EXPECT_EQ(toggle(1).s, "msc");
  EXPECT_EQ(toggle(1).y, 330);
  EXPECT_EQ(toggle(1).depth, -50);
  EXPECT_EQ(toggle(0).caption(), "Sound");
  EXPECT_EQ(toggle(1).caption(), "Music");
}

// The scale gains 0.1 a frame and stops at 1. The wipe loses 5 of its 360 a frame: after 71 frames
// (9 + 1 + 5 + 56) it is at 360 - 355 = 5, and the next frame ends it.
TEST_F(SettingsWindowTest, UnfoldsInTenFramesAndWipesInSeventyTwo) {
  oSettingWin& w = open();
  frames(9);
  EXPECT_NEAR(w.scWin, 0.9, 1e-9);
  frames(1);
  EXPECT_DOUBLE_EQ(w.scWin, 1);
  frames(5);
  EXPECT_DOUBLE_EQ(w.scWin, 1);
  frames(56);
  EXPECT_EQ(w.bm, 1);
  EXPECT_DOUBLE_EQ(w.bmStr, 5);
  frames(1);
  EXPECT_EQ(w.bm, 0);
  EXPECT_DOUBLE_EQ(w.bmStr, 0);
  EXPECT_EQ(toggle(0).bm, 0);
}

TEST_F(SettingsWindowTest, TogglesReadTheirPreferenceAfterFiveFrames) {
  open("snd=1\nmsc=0\n");
  frames(4);
  EXPECT_EQ(toggle(0).on, -1);
  frames(1);
  EXPECT_EQ(toggle(0).on, 1);
  EXPECT_EQ(toggle(1).on, 0);
}

TEST_F(SettingsWindowTest, EachTapFlipsThePreferenceAndWritesIt) {
  open();
  frames(5);
  oDebug& prefs = *game_->first<oDebug>();
  struct Case {
    int toggle;
    double after;
  };
  // Sound off, on again; music off, on again.
  const Case cases[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
  // The rows share one window, so each tap starts from the state the row before it left behind.
  for (const Case& c : cases) {
    oButCheck& t = toggle(c.toggle);
    // With the 5 frames above, the four rounds last 85 frames, which is past the 72 of the
    // window's own wipe; that is why its bm must be 0 after the loop.
    frames(20);
    t.onTap();
    const std::string key = t.s;
    EXPECT_EQ(t.on, c.after) << key;
    EXPECT_EQ(key == "snd" ? prefs.snd : prefs.msc, c.after) << key;
    EXPECT_EQ(saved(key), c.after) << key;
    EXPECT_EQ(t.bm, 1);  // the toggle's wipe starts again from the full circle
    EXPECT_DOUBLE_EQ(t.bmStr, 360);
  }
  // The window's own wipe is not restarted.
  EXPECT_EQ(game_->first<oSettingWin>()->bm, 0);
}

// The toggle still holds -1 here, and a tap turns that into 0 whatever the save says.
TEST_F(SettingsWindowTest, ATapBeforeTheStateIsReadSwitchesTheOptionOn) {
  open("snd=1\nmsc=1\n");
  toggle(1).onTap();
  EXPECT_EQ(toggle(1).on, 0);
  EXPECT_EQ(game_->first<oDebug>()->msc, 0);
  EXPECT_EQ(saved("msc"), 0);
  // The delayed read now takes place and must find the 0 just stored, not the 1 the save began
  // with.
  frames(5);
  EXPECT_EQ(toggle(1).on, 0);
}

TEST_F(SettingsWindowTest, TheCloseButtonRemovesTheWindowAndTheMapAnswersAgain) {
  open();
  engine::Game& g = *game_;
  g.first<oButR>()->onTap();
  frames(1);
  EXPECT_EQ(g.count<oSettingWin>(), 0);
  EXPECT_EQ(g.count<oButCheck>(), 0);
  EXPECT_EQ(g.count<oButR>(), 0);
  button(1).onTap();
  EXPECT_EQ(button(1).play, 1);
}

}  // namespace
