// The printed form of values and the comparison `expect` uses.
#include <gtest/gtest.h>

#include "engine/script/Printed.h"

using engine::Json;
using engine::script::dump;
using engine::script::Printed;
using engine::script::sameValue;
using engine::script::toPrinted;

TEST(Printed, PrintsNumbersAsTheGameMeansThem) {
  // A float widened to double prints as the short decimal it stands for: 0.1f is about
  // 0.10000000149 but gives 0.1. The double 1.0/3.0 keeps its full digits. Whole reals drop the
  // fraction, also inside arrays, and negative zero loses its sign.
  const struct {
    Json value;
    const char* text;
  } cases[] = {
      {3.0, "3"},
      {-0.0, "0"},
      {2.5, "2.5"},
      {static_cast<double>(0.1f), "0.1"},
      {static_cast<double>(1.35f), "1.35"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e20, "1e+20"},
      {7, "7"},
      {true, "true"},
      {nullptr, "null"},
      {"#FF0000", "\"#FF0000\""},
      {Json::parse(R"({"b":[1.0,2.5],"a":null})"), R"({"a":null,"b":[1,2.5]})"},
      {std::string("bad \xff utf8"), "\"bad \xEF\xBF\xBD utf8\""},
  };
  // The replace handler matters for the message: a plain `dump` throws on the invalid byte in the
  // last case.
  for (const auto& c : cases) EXPECT_EQ(dump(toPrinted(c.value)), c.text) << c.value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(Printed, ComparesWithinTolerance) {
  // A difference of 0.0000005 passes and 0.00001 does not. Bools compare as 1 and 0, but a text
  // does not equal a number, nor null zero.
  const struct {
    Printed a, b;
    bool same;
  } cases[] = {
      {1, 1.0000005, true},
      {1, 1.00001, false},
      {true, 1, true},
      {false, 0, true},
      {"1", 1, false},
      {nullptr, 0, false},
      {nullptr, nullptr, true},
      {"abc", "abc", true},
      {"abc", "ABC", false},
      {Printed::parse("[1,2]"), Printed::parse("[1,2.0000001]"), true},
      {Printed::parse("[1,2]"), Printed::parse("[1,2,3]"), false},
      {Printed::parse(R"({"a":1,"b":2})"), Printed::parse(R"({"b":2,"a":1})"), true},
      {Printed::parse(R"({"a":1})"), Printed::parse(R"({"a":1,"b":2})"), false},
      {Printed::parse(R"({"a":1})"), Printed::parse(R"({"b":1})"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sameValue(c.a, c.b), c.same) << c.a.dump() << " vs " << c.b.dump();
    // The swapped order catches a comparison that walks the members of one side only and so misses
    // an extra key in the other.
    EXPECT_EQ(sameValue(c.b, c.a), c.same) << c.b.dump() << " vs " << c.a.dump();
  }
}
