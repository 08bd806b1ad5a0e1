/*
 * Runs isValidUtf8 over a table of short texts, each paired with the verdict it must give; every
 * row becomes a test of its own.
 */
#include <gtest/gtest.h>

#include "engine/storage/Utf8.h"

namespace {

struct Utf8Case {
  std::string text;
  bool valid;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, Validity) { EXPECT_EQ(engine::storage::isValidUtf8(GetParam().text), GetParam().valid); }

// The zero byte inside the sixth text is valid UTF-8, and the explicit length 3 keeps it in the
// string. The last two refusals are a five-byte form and a continuation byte with no lead byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8,
    ::testing::Values(Utf8Case{"", true}, Utf8Case{"Ann", true}, Utf8Case{"Анон", true}, Utf8Case{"€", true},
                      Utf8Case{"🎮", true}, Utf8Case{std::string("a\0b", 3), true},
                      Utf8Case{"\xff", false},              // never a UTF-8 byte
                      Utf8Case{"\xc3\x28", false},          // bad continuation
                      Utf8Case{"\xd0", false},              // cut off
                      Utf8Case{"\xc0\xaf", false},          // overlong '/'
                      Utf8Case{"\xe0\x80\xaf", false},      // overlong, three bytes
                      Utf8Case{"\xed\xa0\x80", false},      // surrogate U+D800
                      Utf8Case{"\xf4\x90\x80\x80", false},  // past U+10FFFF
                      Utf8Case{"\xf8\x88\x80\x80\x80", false}, Utf8Case{"\x80", false}));

}  // namespace
