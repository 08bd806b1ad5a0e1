// Start-up of the boot object: which saves are current, what a stale save leaves, and
// the language screen's strict hit areas.
#include "FrontendFixture.h"
#include "frontend/Prefs.h"
#include "frontend/oDebug.h"

namespace {

using BootTest = FrontendFixture;

TEST_F(BootTest, NoSaveIsAFirstRunThatWritesOnlyTheVersion) {
  engine::Game& g = start();
  const oDebug* d = g.first<oDebug>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->firstPlay, 1);
  EXPECT_EQ(d->vrsFile, 0);
  EXPECT_DOUBLE_EQ(d->vrs, 0.31);
  EXPECT_EQ(d->lng, "");
  EXPECT_TRUE(saveHoldsOnlyTheVersion());
  frames(5);
  EXPECT_EQ(roomName(), "rmDebug");  // the language screen waits
}

TEST_F(BootTest, CurrentSaveKeepsEverythingAndGoesToTheTitle) {
  const std::string save =
      "[perf]\nver=0.31\nlng=rus\n\n[setting]\nsnd=1\nmsc=1\n\n[player]\nname=Ann\n\n[game]\nkolStar=4\n";
  writeSave(save);
  engine::Game& g = start();
  const oDebug* d = g.first<oDebug>();
  EXPECT_EQ(d->firstPlay, 0);
  EXPECT_DOUBLE_EQ(d->vrsFile, 0.31);
  EXPECT_EQ(d->lng, "rus");
  EXPECT_EQ(d->snd, 1);
  EXPECT_EQ(d->msc, 1);
  // A stored 1 means off: snd=1 and msc=1 silence sound and music.
  EXPECT_FALSE(frontend::soundOn());
  EXPECT_FALSE(frontend::musicOn());
  EXPECT_EQ(frontend::language(), "rus");
  frames(1);
  EXPECT_EQ(roomName(), "mainRoom");
  // Compared byte for byte: starting on a current save does not rewrite it.
  EXPECT_EQ(saveText(), save);
}

TEST_F(BootTest, CurrentSaveWithoutLanguageReadsEnglish) {
  writeSave("[perf]\nver=0.31\n");
  engine::Game& g = start();
  EXPECT_EQ(g.first<oDebug>()->lng, "eng");
  EXPECT_EQ(g.first<oDebug>()->firstPlay, 0);
}

TEST_F(BootTest, StaleOrUnversionedSaveIsReplacedButItsSoundSettingsHoldForTheRun) {
  struct Case {
    const char* save;
    double vrsFile;
  };
  // Stale means different, not just older: 0.310001 lies one millionth above the current 0.31 and
  // is still replaced. A save without ver reads as 0.
  const Case cases[] = {{"[perf]\nver=0.3\n[setting]\nsnd=1\nmsc=1\n[game]\nkolStar=9\n", 0.3},
                        {"[perf]\nlng=rus\n[setting]\nsnd=1\nmsc=1\n[player]\nname=Ann\n", 0},
                        {"[perf]\nver=0.310001\n[setting]\nsnd=1\nmsc=1\n", 0.310001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    writeSave(c.save);
    engine::Game& g = start();
    const oDebug* d = g.first<oDebug>();
    EXPECT_EQ(d->firstPlay, 1);
    EXPECT_DOUBLE_EQ(d->vrsFile, c.vrsFile);
    // These values come from the old file, which has been replaced by now; they live on in memory
    // alone.
    EXPECT_EQ(d->snd, 1);
    EXPECT_EQ(d->msc, 1);
    EXPECT_TRUE(saveHoldsOnlyTheVersion());
    frames(2);
    EXPECT_EQ(roomName(), "rmDebug");
  }
}

TEST_F(BootTest, NetworkIsSampledOnceAtStartUp) {
  // The argument is the network state put into the game's configuration before it starts.
  EXPECT_EQ(start(true).first<oDebug>()->stsInternet, 1);
  EXPECT_EQ(start(false).first<oDebug>()->stsInternet, 0);
}

TEST_F(BootTest, ReenteringTheBootRoomKeepsTheFirstBootObject) {
  engine::Game& g = start();
  // Marks the running object. The room's file lists an oDebug, so entering it again could add a
  // second one or start over with an empty lng.
  g.first<oDebug>()->lng = "rus";
  enter("rmDebug");
  EXPECT_EQ(g.count<oDebug>(), 1);
  EXPECT_EQ(g.first<oDebug>()->lng, "rus");
}

TEST_F(BootTest, LanguageScreenChoosesOnlyStrictlyInsideItsAreas) {
  struct Case {
    float x, y;
    const char* room;
    const char* lng;
  };
  // The points outline two areas, both with x between 500 and 780: y from 400 to 500 chooses eng,
  // 500 to 600 rus. The borders belong to neither, so x = 501 and 779 hit while 500 and 780 miss,
  // and y = 500 misses both.
  const Case cases[] = {
      {640, 450, "rmLogin", "eng"}, {640, 550, "rmLogin", "rus"}, {501, 401, "rmLogin", "eng"},
      {779, 599, "rmLogin", "rus"}, {779, 499, "rmLogin", "eng"}, {501, 501, "rmLogin", "rus"},
      {500, 450, "rmDebug", ""},    {780, 450, "rmDebug", ""},    {640, 500, "rmDebug", ""},
      {640, 400, "rmDebug", ""},    {640, 600, "rmDebug", ""},    {500, 550, "rmDebug", ""},
      {780, 550, "rmDebug", ""},    {640, 399, "rmDebug", ""},    {100, 100, "rmDebug", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // The previous pass left a save with the current version; if kept, this start would be no
    // first run and the language screen would not wait.
    std::filesystem::remove(savePath());
    engine::Game& g = start();
    tap(c.x, c.y);
    EXPECT_EQ(roomName(), c.room);
    EXPECT_EQ(g.first<oDebug>()->lng, c.lng);
  }
}

TEST_F(BootTest, AMissedReleaseLeavesTheScreenWaitingForTheNext) {
  engine::Game& g = start();
  // y = 500 is the border between the two areas, so this release chooses nothing.
  tap(640, 500);
  frames(3);
  EXPECT_EQ(roomName(), "rmDebug");
  g.input().pointerMove(640, 450);  // moving without a release chooses nothing
  frames(1);
  EXPECT_EQ(roomName(), "rmDebug");
  tap(640, 560);
  EXPECT_EQ(roomName(), "rmLogin");
  EXPECT_EQ(g.first<oDebug>()->lng, "rus");
  // The choice stays in memory only.
  EXPECT_TRUE(saveHoldsOnlyTheVersion());
}

}  // namespace
