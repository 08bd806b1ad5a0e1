// Saves that are damaged in every way a file can be: the game starts with the defaults
// for what cannot be read, keeps what can, and never crashes.
#include <climits>

#include "FrontendFixture.h"
#include "frontend/oContSel.h"
#include "frontend/oDebug.h"
#include "frontend/oLoginServ.h"

namespace {

using BadSaveTest = FrontendFixture;

// Takes numbers so that zero bytes and values above 0x7f can be written plainly; a literal turned
// into a string would end at its first zero.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST_F(BadSaveTest, UnreadableSavesStartAFirstRun) {
  // Starts with a current version and kolStar=5, so the defaults checked below show that 6 MiB of
  // filler gets the whole file refused.
  std::string huge = "[perf]\nver=0.31\n[game]\nkolStar=5\n";
  huge += std::string(6u << 20, 'x');
  const std::string cases[] = {
      "",
      "this is not an ini file at all\n\x01\x02\x03",
      bytes({0x00, 0xff, 0x13, 0x37, 0x00, 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a}),
      huge,
      "[perf]\nver=zero point three one\n",
      "[perf]\nver=\n",
      "[perf]\nver=1e999\n",
      "[perf\nver=0.31\n",
      "ver=0.31\n",  // outside any section
      "[setting]\nver=0.31\n",  // the wrong section
  };
  for (const std::string& save : cases) {
    // Cut to 40 characters, or a failure would print the whole of huge.
    SCOPED_TRACE(save.substr(0, 40));
    std::filesystem::remove(savePath());
    writeSave(save);
    engine::Game& g = start();
    const oDebug* d = g.first<oDebug>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->firstPlay, 1);
    EXPECT_TRUE(saveHoldsOnlyTheVersion());
    // The stored name is loaded only in frame 51, so 60 frames reach past it.
    frames(60);
    EXPECT_EQ(g.global("OurName"), "Анон");
    enter("SelLevel");
    EXPECT_EQ(g.first<oContSel>()->kolStar, 0);
  }
}

TEST_F(BadSaveTest, WhatCanBeReadIsUsedAndKept) {
  const std::string save = std::string("[perf]\nver=0.31\nlng=") + bytes({0xc3, 0x28}) +
                           "\n[setting]\nsnd=loud\nmsc=1\n[player]\nname=" + bytes({0xff, 0xfe, 0x41}) +
                           "\n[game]\nkolStar=12\nhghScore[1]=abc\nhghScore[2]=1e300\nlsl[3]=-4\ndstBox[4]=2.7\n"
                           "level 1=two\nunknown key=kept\n" + bytes({0x00}) + "\n[extra]\nnote=also kept\n";
  // ver is current, so the file counts as a save and its bad values are replaced one by one
  // instead of the file being dropped whole.
  writeSave(save);
  engine::Game& g = start();
  const oDebug* d = g.first<oDebug>();
  EXPECT_EQ(d->firstPlay, 0);
  EXPECT_EQ(d->lng, "eng");  // invalid UTF-8 reads as the default
  EXPECT_EQ(d->snd, 0);
  EXPECT_EQ(d->msc, 1);
  frames(60);
  EXPECT_EQ(g.global("OurName"), "Анон");
  enter("SelLevel");
  const oContSel* r = g.first<oContSel>();
  EXPECT_EQ(r->kolStar, 12);
  EXPECT_EQ(r->hghScore[1], 0);
  EXPECT_EQ(r->hghScore[2], INT_MAX);  // held within range, never overflowing
  EXPECT_EQ(r->lsl[3], -4);
  // The fraction is dropped, not rounded: 2.7 gives 2.
  EXPECT_EQ(r->dstBox[4], 2);
  // The room start rewrote the record; every other key survived it.
  engine::storage::IniFile ini(savePath());
  EXPECT_EQ(ini.getNumber("perf", "ver", 0), 0.31);
  EXPECT_EQ(ini.getNumber("setting", "msc", 0), 1);
  EXPECT_EQ(ini.getText("game", "unknown key", ""), "kept");
  EXPECT_EQ(ini.getText("extra", "note", ""), "also kept");
  EXPECT_EQ(ini.getNumber("game", "kolStar", 0), 12);
  // Even keys whose values could not be read stay in the file; for them just the presence is
  // checked.
  EXPECT_TRUE(ini.hasKey("perf", "lng"));
  EXPECT_TRUE(ini.hasKey("player", "name"));
}

TEST_F(BadSaveTest, ASaveThatIsADirectoryIsLeftAloneAndTheRunGoesOn) {
  // Puts a directory where the save file belongs, so it can be neither read nor written as a file.
  std::filesystem::create_directories(savePath());
  engine::Game& g = start();
  EXPECT_EQ(g.first<oDebug>()->firstPlay, 1);
  frames(60);
  enter("SelLevel");
  enter("rmLvl1");
  // The rmLvl1 room lists no objects, so this controller has come over from SelLevel.
  EXPECT_EQ(g.first<oContSel>()->kolStar, 0);
  EXPECT_TRUE(std::filesystem::is_directory(savePath()));
}

}  // namespace
