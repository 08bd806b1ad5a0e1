// Evaluating expressions and setting targets against a headless game with probe instances.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/script/Evaluator.h"
#include "engine/script/ScriptError.h"
#include "engine/script/oScript.h"

using engine::Json;
using engine::script::assign;
using engine::script::dump;
using engine::script::evaluate;
using engine::script::parseExpression;
using engine::script::ScriptError;

namespace {

class Evaluator : public ScriptGame {
 protected:
  // Results are compared in printed form, so an expected text carries its own quotes.
  std::string eval(const char* text) { return dump(evaluate(game(), parseExpression(text))); }
  void set(const char* target, const Json& value) { assign(game(), parseExpression(target), value); }
};

}  // namespace

TEST_F(Evaluator, MissingInstancesPrintNull) {
  // With no instance to look in, even a field name the type lacks gives null. Once a probe exists,
  // the same kind of name is an error, as `UnknownNamesAreErrors` checks.
  for (const char* text : {"tProbe.hp", "tProbe[0].x", "tProbe.nope", "timer(tProbe,0)", "global.neverSet"})
    EXPECT_EQ(eval(text), "null") << text;
  // From here one probe exists, so the nulls come from other gaps: an instance index past the end,
  // an element past the three cells, and an index or key applied to a plain number.
  make<tProbe>();
  EXPECT_EQ(eval("tProbe[1].hp"), "null");
  EXPECT_EQ(eval("tProbe.cells[3]"), "null");
  EXPECT_EQ(eval("tProbe.hp[0]"), "null");
  EXPECT_EQ(eval("tProbe.hp.key"), "null");
}

TEST_F(Evaluator, ReadsFieldsOfEveryKind) {
  tProbe& p = make<tProbe>(100, 200.5f);
  p.depth = -4;
  // The nearest float to 0.3 is not exactly 0.3, yet it has to print as 0.3 without the extra
  // digits of its double value.
  p.alpha = 0.3f;
  // The table fixes the printed form of each kind: a bool as 0 or 1, a colour as upper-case hex
  // text, an absent sprite as null and a timer that was not set as -1.
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"tProbe.hp", "3"},           {"tProbe.speed", "1.5"},     {"tProbe.label", "\"box\""},
      {"tProbe.tint", "\"#FF0000\""}, {"tProbe.cells", "[1,2,3]"}, {"tProbe.cells[1]", "2"},
      {"tProbe.flag", "0"},          {"tProbe.x", "100"},         {"tProbe.y", "200.5"},
      {"tProbe.depth", "-4"},        {"tProbe.sprite", "null"},   {"tProbe.frame", "0"},
      {"tProbe.xscale", "1"},        {"tProbe.yscale", "1"},      {"tProbe.angle", "0"},
      {"tProbe.alpha", "0.3"},       {"timer(tProbe,0)", "-1"},   {"count(tProbe)", "1"},
      {"room", "\"rmA\""},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.text), c.printed) << c.text;
}

TEST_F(Evaluator, QueriesIncludeDerivedTypesInCreationOrder) {
  // The creation order sets the indices used below: the child is `[0]`, the plain probe `[1]` and
  // the named one `[2]`.
  make<tProbeChild>().hp = 10;
  make<tProbe>().hp = 20;
  // This writes the base member, which a script cannot see on this type: its own table binds `hp`
  // to `hpShown`, so the read below gives 99, not 30.
  make<tProbeNamed>().hp = 30;
  EXPECT_EQ(eval("count(tProbe)"), "3");
  EXPECT_EQ(eval("count(tProbeChild)"), "1");
  EXPECT_EQ(eval("tProbe.hp"), "10");
  EXPECT_EQ(eval("tProbe[1].hp"), "20");
  // The child has no table of its own, so `label` is found in its base's table.
  EXPECT_EQ(eval("tProbeChild.label"), "\"box\"");
  // A derived type's own table comes first: its hp hides the base's.
  EXPECT_EQ(eval("tProbe[2].hp"), "99");
  EXPECT_EQ(eval("tProbeNamed.nick"), "\"n\"");
  EXPECT_THROW(eval("tProbe.nick"), ScriptError);  // the first tProbe is a tProbeChild
}

TEST_F(Evaluator, TimersGlobalsAndVariables) {
  tProbe& p = make<tProbe>();
  p.setTimer(2, 5);
  EXPECT_EQ(eval("timer(tProbe,2)"), "5");
  // A timer number out of range is an error, unlike a missing instance, which reads as null.
  EXPECT_THROW(eval("timer(tProbe,12)"), ScriptError);
  game().global("board") = Json::parse(R"(["", "CgkI1"])");
  EXPECT_EQ(eval("global.board[1]"), "\"CgkI1\"");
  // `nmTr` is not in the probe's field table. The evaluator also looks in the instance's
  // variables, under the same dotted syntax.
  p.var("nmTr") = "pavel";
  EXPECT_EQ(eval("tProbe.nmTr"), "\"pavel\"");
  engine::script::scriptCaller(game()).var("nmRtr") = "павел";
  EXPECT_EQ(eval("oScript.nmRtr"), "\"павел\"");
  // The caller is an ordinary instance that the game can find by type, which is why
  // `oScript.nmRtr` above reads the variable set on it.
  EXPECT_EQ(&engine::script::scriptCaller(game()), game().first(engine::script::oScript::staticType()));
}

TEST_F(Evaluator, UnknownNamesAreErrors) {
  // The probe has to exist, or `tProbe.noSuchField` would read as null and not throw.
  make<tProbe>();
  for (const char* text : {"tNoSuchType.x", "count(tNoSuchType)", "timer(tNoSuchType,0)", "tProbe.noSuchField",
                           "sound(sndNoSuchSound)"})
    EXPECT_THROW(eval(text), ScriptError) << text;
}

TEST_F(Evaluator, SetsFieldsGlobalsAndElements) {
  // Two probes show that a target without an index changes the first one, `p`, while `[1]` reaches
  // the second.
  tProbe& p = make<tProbe>();
  make<tProbe>();
  set("tProbe.hp", 7);
  set("tProbe[1].label", "second");
  set("tProbe.tint", "#00FF80");
  set("tProbe.cells[2]", 9);
  set("tProbe.x", 12.5);
  set("tProbe.flag", 1);
  set("global.OurName", "Ann");
  set("global.board", Json::array({"a", "b"}));
  set("global.board[0]", "z");
  EXPECT_EQ(p.hp, 7);
  EXPECT_EQ(eval("tProbe[1].label"), "\"second\"");
  EXPECT_EQ(p.tint, engine::gfx::Colour::hex(0x00FF80));
  EXPECT_EQ(eval("tProbe.cells"), "[1,2,9]");
  EXPECT_FLOAT_EQ(p.x, 12.5f);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(eval("global.OurName"), "\"Ann\"");
  EXPECT_EQ(eval("global.board"), "[\"z\",\"b\"]");
  // The variable must exist before a script can set it. A name that is neither a field nor an
  // existing variable is refused, as `SetRejectsWhatCannotBeSet` checks.
  p.var("nmTr") = "";
  set("tProbe.nmTr", "x");
  EXPECT_EQ(p.vars()["nmTr"], "x");
}

TEST_F(Evaluator, SetRejectsWhatCannotBeSet) {
  make<tProbe>();
  const struct {
    const char* target;
    Json value;
  } cases[] = {
      {"tProbe[1].hp", 1},           // missing instance
      {"tProbeChild.hp", 1},         // no instance of the derived type
      {"tProbe.noSuchField", 1},     // unknown field (and no such variable)
      {"tProbe.hp", "three"},        // does not fit
      {"tProbe.tint", "red"},        // not a colour
      {"tProbe.cells[5]", 1},        // no such element
      {"tProbe.cells", "1,2"},       // not an array
      {"tProbe.sprite", "sNoSuch"},  // unknown sprite
      {"count(tProbe)", 1},          // not a target
      {"room", "mainRoom"},
      {"tNoSuchType.x", 1},
  };
  // Reading through a missing instance gives null, but setting through one throws, so a script
  // cannot lose a write unnoticed.
  for (const auto& c : cases) EXPECT_THROW(set(c.target, c.value), ScriptError) << c.target;
  // Refused values must leave the old ones in place: neither the text for `hp` nor the bad element
  // and the text for `cells` changed anything.
  EXPECT_EQ(eval("tProbe.hp"), "3");
  EXPECT_EQ(eval("tProbe.cells"), "[1,2,3]");
}
