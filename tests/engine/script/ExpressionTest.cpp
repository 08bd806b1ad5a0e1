// Parsing expressions and targets (names are checked later, against the game).
#include <gtest/gtest.h>

#include "engine/script/Expression.h"
#include "engine/script/ScriptError.h"

using engine::script::Expression;
using engine::script::parseExpression;
using engine::script::parseInstance;
using engine::script::ScriptError;
using engine::script::Selector;
using Kind = Expression::Kind;

TEST(Expression, ParsesEveryForm) {
  // An empty `index` means that none was written, which differs from `[0]`. `path` holds the steps
  // after the name: a number for an element, a text for a key, so `oQ[1].table[0][7]` has index 1
  // and path 0, 7.
  const struct {
    const char* text;
    Kind kind;
    std::string type;
    std::optional<std::size_t> index;
    std::string name;
    int timer;
    std::vector<Selector> path;
  } cases[] = {
      {"room", Kind::Room, "", {}, "", 0, {}},
      {"oSys.scrF", Kind::Field, "oSys", {}, "scrF", 0, {}},
      {"oBox[3].hp", Kind::Field, "oBox", 3, "hp", 0, {}},
      {"oSys.energyFld[2]", Kind::Field, "oSys", {}, "energyFld", 0, {std::size_t{2}}},
      {"oQ[1].table[0][7]", Kind::Field, "oQ", 1, "table", 0, {std::size_t{0}, std::size_t{7}}},
      {"global.OurName", Kind::Global, "", {}, "OurName", 0, {}},
      {"global.board[1]", Kind::Global, "", {}, "board", 0, {std::size_t{1}}},
      {"count(oBoxParent)", Kind::Count, "", {}, "oBoxParent", 0, {}},
      {"timer(oBox,0)", Kind::Timer, "oBox", {}, "", 0, {}},
      {"timer(oBox[2],11)", Kind::Timer, "oBox", 2, "", 11, {}},
      {"sound(sndHit)", Kind::Sound, "", {}, "sndHit", 0, {}},
      {"sound(sndHit).plays", Kind::Sound, "", {}, "sndHit", 0, {std::string("plays")}},
  };
  for (const auto& c : cases) {
    // Where the name lands depends on the kind. Fields and timers put the type in `instance.type`,
    // while `count` puts its type, and `sound` its sound, in `name`.
    const Expression e = parseExpression(c.text);
    EXPECT_EQ(e.kind, c.kind) << c.text;
    EXPECT_EQ(e.instance.type, c.type) << c.text;
    EXPECT_EQ(e.instance.index, c.index) << c.text;
    EXPECT_EQ(e.name, c.name) << c.text;
    EXPECT_EQ(e.timer, c.timer) << c.text;
    EXPECT_EQ(e.path, c.path) << c.text;
  }
}

TEST(Expression, RejectsBadSyntax) {
  // The whole text must be one expression: spaces, operators, unclosed brackets, negative or
  // non-numeric indices and a dot without a key after it are all refused.
  const char* bad[] = {"",           "oSys",        "oSys.",         "oSys..x",       ".x",
                       "oBox[-1].hp", "oBox[x].hp", "oBox[1.hp",     "oSys.a[1",      "count(oBox",
                       "count()",     "timer(oBox)", "timer(oBox,x)", "frob(oBox)",    "global",
                       "oSys.x y",    "oSys.x+1",   "sound(snd).",   "room.name.[0]"};
  for (const char* text : bad) EXPECT_THROW(parseExpression(text), ScriptError) << text;
}

TEST(Expression, ParsesInstanceTargets) {
  EXPECT_EQ(parseInstance("oBall").type, "oBall");
  EXPECT_FALSE(parseInstance("oBall").index);
  EXPECT_EQ(parseInstance("oBox[4]").index, 4u);
  // An instance target is a type with an optional index and nothing more, so a field or stray text
  // after the bracket is an error.
  for (const char* bad : {"oBox[", "oBox.x", "oBox[1]x", ""}) EXPECT_THROW(parseInstance(bad), ScriptError) << bad;
}

TEST(Expression, ErrorsNameTheExpression) {
  try {
    parseExpression("oBox[x].hp");
    // Without this line the test would pass if parsing stopped throwing, because the catch block
    // would then not run.
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("oBox[x].hp"), std::string::npos) << e.what();
  }
}
