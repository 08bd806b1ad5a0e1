// JSON decoding never throws: anything that is not one JSON value is none.
#include <gtest/gtest.h>

#include "engine/net/Json.h"

namespace {

using engine::net::decodeJson;
using engine::net::encodeJson;
using engine::net::Json;

TEST(JsonDecode, ValidDocuments) {
  const auto map = decodeJson(R"({"access_token":"abc","expires_in":3600,"data":[{"name":"Ann","value":1.5}]})");
  ASSERT_TRUE(map);
  EXPECT_EQ((*map)["access_token"], "abc");
  EXPECT_EQ((*map)["expires_in"], 3600);
  EXPECT_EQ((*map)["data"][0]["value"], 1.5);
  EXPECT_EQ(decodeJson("[1,2]")->size(), 2u);
  EXPECT_EQ(*decodeJson("\"Привет\""), "Привет");
  // The text null is a valid document, so the result is present and holds a JSON null. That
  // differs from the empty result that rejected input gives.
  EXPECT_TRUE(decodeJson("null")->is_null());
  EXPECT_EQ(*decodeJson("  42 \n"), 42);
}

class JsonRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonRejects, ReadsAsNone) { EXPECT_FALSE(decodeJson(GetParam()).has_value()); }

// The explicit length 7 keeps the NUL byte inside the string; without it the text would end at
// "[1,". The \xff case is invalid UTF-8 inside an otherwise well-formed object, and the last case
// opens 100000 arrays without closing one.
INSTANTIATE_TEST_SUITE_P(Garbage, JsonRejects,
                         ::testing::Values("", "   ", "{", "{\"a\":}", "{} trailing", "<html>502</html>", "nul",
                                           std::string("{\"a\":\"\xff\"}"), std::string("[1,\0 2]", 7), "[1,2,]",
                                           std::string(100000, '[')));

// A hostile answer nested very deeply must neither crash the parser nor the value's teardown.
TEST(JsonDecode, DeepNestingDoesNotCrash) {
  const std::size_t depth = 200000;
  const auto value = decodeJson(std::string(depth, '[') + std::string(depth, ']'));
  ASSERT_TRUE(value);
  EXPECT_TRUE(value->is_array());
}

TEST(JsonEncode, CompactAndRoundTrips) {
  const Json value = {{"name", "Ann"}, {"values", {{"lvl1", 250}}}, {"limit", 10}};
  const std::string text = encodeJson(value);
  // Keys come out sorted, not in the order written above: limit, name, values.
  EXPECT_EQ(text, R"({"limit":10,"name":"Ann","values":{"lvl1":250}})");
  EXPECT_EQ(*decodeJson(text), value);
}

TEST(JsonEncode, InvalidUtf8DoesNotThrow) {
  // The literal is split because \xff followed by b would be read as one longer hex escape.
  const Json value = {{"name", std::string("a\xff" "b")}};
  // The invalid byte is replaced by U+FFFD, which is EF BF BD in UTF-8, and the text around it is
  // kept.
  EXPECT_EQ(encodeJson(value), "{\"name\":\"a\xEF\xBF\xBD" "b\"}");
}

}  // namespace
