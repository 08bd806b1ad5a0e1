// The INI save: round trips of the keys and values the game stores, number formatting,
// files that are not INI at all, and writes that fail half-way.
#include <gtest/gtest.h>

#include <random>

#include "TempDir.h"
#include "engine/storage/IniFile.h"

namespace {

using engine::storage::IniFile;
using storagetest::slurp;
using storagetest::spit;
using storagetest::TempDir;

struct TextCase {
  const char* name;
  std::string section, key, value;
};

class IniText : public ::testing::TestWithParam<TextCase> {};

// Every value reads back unchanged after a save, and the key saved after it survives too
// (nothing in a value may swallow the lines that follow).
TEST_P(IniText, RoundTripsThroughTheFile) {
  TempDir dir;
  const auto& c = GetParam();
  {
    // The writer lives in its own block, so the checks below go through a second object that has
    // to read the file again.
    IniFile ini(dir.file("game.sav"));
    ini.setText(c.section, c.key, c.value);
    ini.setNumber(c.section, "after", 7);
    ini.setText("zlast", "k", "tail");
    ASSERT_TRUE(ini.save());
  }
  IniFile ini(dir.file("game.sav"));
  EXPECT_TRUE(ini.hasKey(c.section, c.key));
  // The default differs from every value in the table, so the Empty case tells a stored empty text
  // from a key that was lost.
  EXPECT_EQ(ini.getText(c.section, c.key, "<default>"), c.value);
  EXPECT_EQ(ini.getNumber(c.section, "after", -1), 7);
  EXPECT_EQ(ini.getText("zlast", "k", ""), "tail");
}

// Beside plain names the table holds text that could be taken for syntax or trimmed away: a=b
// contains the key separator, [perf] looks like a section header, the padded text has outer
// spaces, and TwoLines has a line break, which a plain key=value line cannot carry.
INSTANTIATE_TEST_SUITE_P(
    Values, IniText,
    ::testing::Values(TextCase{"Plain", "player", "name", "Ann"},
                      TextCase{"Cyrillic", "player", "name", "Анон"},
                      TextCase{"Emoji", "player", "name", "Ann 🎮"},
                      TextCase{"BracketKey", "game", "hghScore[1]", "x"},
                      TextCase{"SpacedKey", "game", "level 1", "open"},
                      TextCase{"SpacedSection", "my section", "k", "v"},
                      TextCase{"OuterSpaces", "player", "name", "  padded  "},
                      TextCase{"Quoted", "player", "name", "\"quoted\""},
                      TextCase{"QuoteInside", "player", "name", "say \"hi\""},
                      TextCase{"MultiLineMarker", "player", "name", "<<<END"},
                      TextCase{"MultiLineMarkerSpace", "player", "name", "<<< x"},
                      TextCase{"Equals", "player", "name", "a=b"},
                      TextCase{"CommentMarks", "player", "name", ";not # a comment"},
                      TextCase{"LooksLikeSection", "player", "name", "[perf]"},
                      TextCase{"Empty", "game", "situat", ""},
                      TextCase{"TwoLines", "player", "name", "two\nlines"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniNumbers, WrittenInShortestForm) {
  TempDir dir;
  {
    IniFile ini(dir.file("game.sav"));
    ini.setNumber("perf", "ver", 0.31);
    ini.setNumber("game", "hghScore[1]", 600);
    ini.setNumber("game", "levTmp", -1);
    ASSERT_TRUE(ini.save());
  }
  const std::string text = slurp(dir.file("game.sav"));
  // rfind with start position 0 can match nowhere but at the very beginning, so the result 0 means
  // the first byte is the bracket.
  EXPECT_EQ(text.rfind("[", 0), 0u) << "no byte-order mark before the first section";
  // The newline is part of the pattern: ver=0.31 alone would also be found inside ver=0.310000.
  EXPECT_NE(text.find("ver=0.31\n"), std::string::npos) << text;
  EXPECT_NE(text.find("hghScore[1]=600\n"), std::string::npos) << text;
  EXPECT_NE(text.find("levTmp=-1\n"), std::string::npos) << text;
  IniFile ini(dir.file("game.sav"));
  EXPECT_EQ(ini.getNumber("perf", "ver", 0), 0.31);
  EXPECT_EQ(ini.getNumber("game", "hghScore[1]", 0), 600);
}

TEST(IniNumbers, FormatTable) {
  // Whole numbers carry no decimal point or exponent, so 1e6 gives 1000000. The sum 0.1 + 0.2 is
  // not the double nearest to 0.3 and takes 17 significant digits to read back as itself; cutting
  // it to 0.3 would change the value.
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0"}, {5, "5"}, {-1, "-1"}, {0.31, "0.31"}, {12.5, "12.5"}, {1e6, "1000000"}, {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(IniFile::formatNumber(value), text) << value;
}

// What another program (or a hand edit) left in the file: numbers in other spellings read
// as numbers, everything else as the default.
TEST(IniNumbers, ReadsForeignSpellingsAndRejectsTheRest) {
  TempDir dir;
  spit(dir.file("game.sav"),
       "[perf]\nver=0.310000\nlng = eng\nsnd=\"1\"\nbig=1e999\nnan=nan\nhex=0x10\nsp=  4  \nempty=\n");
  IniFile ini(dir.file("game.sav"));
  EXPECT_EQ(ini.getNumber("perf", "ver", -1), 0.31);
  EXPECT_EQ(ini.getNumber("perf", "snd", -1), 1);
  EXPECT_EQ(ini.getNumber("perf", "sp", -1), 4);
  // strtod would take nan and 0x10 and turn 1e999 into infinity, so refusing them needs checks
  // beyond a plain conversion. The default -1 appears nowhere in the file, so getting it shows
  // that the value was refused.
  for (const char* key : {"lng", "big", "nan", "hex", "empty", "missing"})
    EXPECT_EQ(ini.getNumber("perf", key, -1), -1) << key;
  EXPECT_EQ(ini.getText("perf", "lng", ""), "eng");
}

TEST(IniFileOps, MissingFileReadsEmptyAndExistsRemoveWork) {
  TempDir dir;
  const std::string path = dir.file("game.sav");
  EXPECT_FALSE(IniFile::exists(path));
  {
    IniFile ini(path);
    // A missing file is no error on opening: lookups give their defaults and the first save
    // creates it.
    EXPECT_FALSE(ini.hasKey("perf", "ver"));
    EXPECT_EQ(ini.getText("perf", "lng", "eng"), "eng");
    ini.setNumber("perf", "ver", 0.31);
    ASSERT_TRUE(ini.save());
  }
  EXPECT_TRUE(IniFile::exists(path));
  EXPECT_FALSE(IniFile::exists(dir.path()));  // a directory is no save
  EXPECT_TRUE(IniFile::remove(path));
  EXPECT_FALSE(IniFile::exists(path));
  EXPECT_TRUE(IniFile::remove(path));  // nothing left: still true
}

TEST(IniFileOps, SaveKeepsKeysItDidNotTouch) {
  TempDir dir;
  spit(dir.file("game.sav"), "[perf]\nver=0.31\nlng=rus\n\n[game]\nkolStar=4\n");
  {
    IniFile ini(dir.file("game.sav"));
    // Only kolStar is set here; lng and ver must be carried over from the file that was read, or
    // the save would wipe them.
    ini.setNumber("game", "kolStar", 5);
    ASSERT_TRUE(ini.save());
  }
  IniFile ini(dir.file("game.sav"));
  EXPECT_EQ(ini.getText("perf", "lng", ""), "rus");
  EXPECT_EQ(ini.getNumber("perf", "ver", 0), 0.31);
  EXPECT_EQ(ini.getNumber("game", "kolStar", 0), 5);
}

TEST(IniFileOps, SaveIntoMissingDirectoryFails) {
  TempDir dir;
  IniFile ini(dir.file("no/such/dir/game.sav"));
  ini.setNumber("perf", "ver", 1);
  EXPECT_FALSE(ini.save());
}

// The standard fixes the output of mt19937 for a given seed, so each run gets the same bytes and a
// failure can be repeated.
std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

struct Garbage {
  const char* name;
  std::string bytes;
};

class IniGarbage : public ::testing::TestWithParam<Garbage> {};

// A file that is not a save reads as an empty one, and can be written over.
TEST_P(IniGarbage, ReadsAsDefaults) {
  TempDir dir;
  const std::string path = dir.file("game.sav");
  spit(path, GetParam().bytes);
  {
    IniFile ini(path);
    // Huge holds ver=7 yet must read 0: its 5 MiB of filler gets the whole file refused, not just
    // the tail. UnterminatedMultiLine must give 0 too, not the 0.31 on the line after the unclosed
    // marker.
    EXPECT_EQ(ini.getNumber("perf", "ver", 0), 0);
    EXPECT_EQ(ini.getText("perf", "lng", "eng"), "eng");
    EXPECT_EQ(ini.getText("player", "name", "Анон"), "Анон");
    ini.setNumber("perf", "ver", 0.31);
    EXPECT_TRUE(ini.save());
  }
  EXPECT_EQ(IniFile(path).getNumber("perf", "ver", 0), 0.31);
}

// Nuls passes its length of 11 because a string built from the bare literal would stop at the
// first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, IniGarbage,
    ::testing::Values(Garbage{"Empty", ""}, Garbage{"Binary", randomBytes(4096, 1)},
                      Garbage{"BinaryLarge", randomBytes(200000, 2)},
                      Garbage{"Huge", "[perf]\nver=7\n" + std::string(5u << 20, 'x')},
                      Garbage{"Nuls", std::string("\0\0\0[\0perf]\0", 11)},
                      Garbage{"OnlyBrackets", "[[[[]]]]\n[\n]\n"},
                      Garbage{"UnterminatedMultiLine", "[perf]\nver=<<<END\n0.31\n"},
                      Garbage{"Bom", "\xEF\xBB\xBF"},
                      Garbage{"InvalidUtf8Values", "[perf]\nver=\xff\xfe\nlng=\xc3\x28\n[player]\nname=\xed\xa0\x80\n"},
                      Garbage{"Html", "<html><body>502 Bad Gateway</body></html>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails at any step leaves the previous file whole and no temporary behind.
class IniFailedWrite : public ::testing::TestWithParam<engine::storage::WriteStep> {
 protected:
  // The hook outlives the test that set it, so it is cleared here even if the body ends early;
  // otherwise saves in later tests would fail too.
  void TearDown() override { engine::storage::setWriteFaultHook(nullptr); }
};

// The hook lambda captures nothing and reads the step from here, so this is set before the hook is
// installed.
engine::storage::WriteStep failingStep;

TEST_P(IniFailedWrite, LeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("game.sav");
  {
    IniFile ini(path);
    ini.setNumber("game", "kolStar", 4);
    ASSERT_TRUE(ini.save());
  }
  const std::string before = slurp(path);
  failingStep = GetParam();
  // Returning true makes that step fail. With Rename, for example, the other steps go through and
  // just the replacement of the old file is refused.
  engine::storage::setWriteFaultHook([](engine::storage::WriteStep step) { return step == failingStep; });
  {
    IniFile ini(path);
    ini.setNumber("game", "kolStar", 5);
    EXPECT_FALSE(ini.save());
  }
  engine::storage::setWriteFaultHook(nullptr);
  EXPECT_EQ(slurp(path), before);
  // Comparing the full listing catches a leftover temporary under whatever name it was given.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game.sav"});
  EXPECT_EQ(IniFile(path).getNumber("game", "kolStar", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Steps, IniFailedWrite,
                         ::testing::Values(engine::storage::WriteStep::Create, engine::storage::WriteStep::Write,
                                           engine::storage::WriteStep::Sync, engine::storage::WriteStep::Rename));

}  // namespace
