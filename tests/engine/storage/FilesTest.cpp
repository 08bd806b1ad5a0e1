/*
 * Checks the file helpers on a real temporary directory: whole-file writes, reads with a size
 * limit, and directory creation. Besides the return values, the tests look at what is left behind,
 * which is the directory listing after a write and the output string after a failed read.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempDir.h"
#include "engine/storage/Files.h"

namespace {

using namespace engine::storage;
using storagetest::slurp;
using storagetest::TempDir;

TEST(AtomicWrite, ReplacesTheFileWhole) {
  TempDir dir;
  const std::string path = dir.file("f");
  ASSERT_TRUE(atomicWrite(path, "first"));
  // The length is given because the text holds a zero byte, at which a plain literal would be cut
  // to two characters.
  ASSERT_TRUE(atomicWrite(path, std::string("se\0cond", 7)));
  EXPECT_EQ(slurp(path), std::string("se\0cond", 7));
  // The listing shows that no temporary file remains beside the target.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"f"});
}

TEST(AtomicWrite, RefusesPathsThatNameNoFile) {
  TempDir dir;
  EXPECT_FALSE(atomicWrite("", "x"));
  EXPECT_FALSE(atomicWrite(dir.path() + "/", "x"));
  EXPECT_FALSE(atomicWrite(dir.file("missing/f"), "x"));
  EXPECT_TRUE(dir.names().empty());
}

TEST(ReadFile, LimitsAndKinds) {
  TempDir dir;
  // The old content proves that a failed read empties the output and does not leave it as it was.
  std::string out = "stale";
  EXPECT_FALSE(readFile(dir.file("none"), out));
  EXPECT_TRUE(out.empty());
  ASSERT_TRUE(atomicWrite(dir.file("f"), "12345"));
  EXPECT_TRUE(readFile(dir.file("f"), out, 5));
  EXPECT_EQ(out, "12345");
  // The limit is inclusive: five bytes pass with 5 and fail with 4, without returning a shortened
  // text.
  EXPECT_FALSE(readFile(dir.file("f"), out, 4));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(readFile(dir.path(), out));  // a directory
}

TEST(MakeDirs, CreatesParentsAndAcceptsExisting) {
  TempDir dir;
  const std::string deep = dir.file("a/b/c");
  EXPECT_TRUE(makeDirs(deep));
  // The second call finds the directories in place and still succeeds.
  EXPECT_TRUE(makeDirs(deep));
  struct stat st {};
  ASSERT_EQ(::stat(deep.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  ASSERT_TRUE(atomicWrite(dir.file("file"), "x"));
  EXPECT_FALSE(makeDirs(dir.file("file")));
  EXPECT_FALSE(makeDirs(""));
}

}  // namespace
