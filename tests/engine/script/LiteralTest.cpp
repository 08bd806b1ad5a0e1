// Values and call arguments as a script writes them.
#include <gtest/gtest.h>

#include "engine/script/Literal.h"
#include "engine/script/Operations.h"
#include "engine/script/ScriptError.h"

using engine::Json;
using engine::script::parseArgument;
using engine::script::parseCount;
using engine::script::parseNumber;
using engine::script::parseValue;
using engine::script::ScriptError;
using engine::script::Token;

TEST(Literal, ParsesValues) {
  // The flag says whether the token was quoted. Quoting keeps a token as text: a bare 42 is a
  // number and a quoted one a string, and likewise for `none`. Bare words that fit no other form,
  // such as `#12` with too few digits or `nan`, also stay text.
  const struct {
    Token token;
    Json value;
  } cases[] = {
      {{"42", false}, 42},
      {{"-3", false}, -3},
      {{"2.5", false}, 2.5},
      {{"1e3", false}, 1000.0},
      {{"42", true}, "42"},
      {{"none", false}, nullptr},
      {{"null", false}, nullptr},
      {{"none", true}, "none"},
      {{"true", false}, true},
      {{"#ff00aa", false}, "#FF00AA"},
      {{"#12", false}, "#12"},
      {{"mainRoom", false}, "mainRoom"},
      {{R"({"a":[1,"b"]})", false}, Json::parse(R"({"a":[1,"b"]})")},
      {{"[]", false}, Json::array()},
      {{"nan", false}, "nan"},
  };
  for (const auto& c : cases) {
    const Json got = parseValue(c.token);
    EXPECT_EQ(got, c.value) << c.token.text;
    // JSON numbers compare equal across integer and real types, so 1000 would match 1000.0. The
    // type check makes sure that `1e3` stays a real and 42 an integer.
    EXPECT_EQ(got.type(), c.value.type()) << c.token.text;
  }
  EXPECT_THROW(parseValue({"{\"a\":", false}), ScriptError);
}

TEST(Literal, ParsesCallArguments) {
  // A bare word in a call argument has to name a registered operation, so one is registered here.
  // `parseValue` would accept any such word as text.
  engine::script::registerOperation("literalTestCallback", [](engine::Object&, const engine::script::Args&) {
    return Json();
  });
  EXPECT_EQ(parseArgument({"7", false}), 7);
  EXPECT_EQ(parseArgument({"x y", true}), "x y");
  EXPECT_EQ(parseArgument({"none", false}), nullptr);
  EXPECT_EQ(parseArgument({R"({"clicked":"+7"})", false}), Json::parse(R"({"clicked":"+7"})"));
  EXPECT_EQ(parseArgument({"literalTestCallback", false}), "literalTestCallback");
  EXPECT_THROW(parseArgument({"noSuchCallback", false}), ScriptError);
  EXPECT_THROW(parseArgument({"[1,", false}), ScriptError);
}

TEST(Literal, ParsesNumbersAndCounts) {
  EXPECT_DOUBLE_EQ(parseNumber({"-12.25", false}, "X"), -12.25);
  EXPECT_THROW(parseNumber({"12px", false}, "X"), ScriptError);
  // Quoted digits are text and are refused where a number is required; infinity is refused too.
  EXPECT_THROW(parseNumber({"12", true}, "X"), ScriptError);
  EXPECT_THROW(parseNumber({"inf", false}, "X"), ScriptError);
  // Zero is a valid count, but negative and fractional numbers are not.
  EXPECT_EQ(parseCount({"0", false}, "N"), 0);
  EXPECT_EQ(parseCount({"600", false}, "N"), 600);
  for (const char* bad : {"-1", "2.5", "ten", ""}) EXPECT_THROW(parseCount({bad, false}, "N"), ScriptError) << bad;
}
