// Splitting script lines: spaces, comments, quoted texts, escapes, JSON written without spaces.
#include <gtest/gtest.h>

#include "engine/script/ScriptError.h"
#include "engine/script/Tokenizer.h"

using engine::script::ScriptError;
using engine::script::Token;
using engine::script::tokenize;

namespace {

struct Case {
  // The line as written in a script, with the tokens expected in order; the flag marks a token
  // that was quoted as a whole.
  const char* line;
  std::vector<Token> tokens;
};

}  // namespace

namespace engine::script {
// Found by argument-dependent lookup, so failures show the tokens readably.
void PrintTo(const Token& t, std::ostream* os) { *os << (t.quoted ? "quoted:" : "bare:") << t.text; }
}  // namespace engine::script

TEST(Tokenizer, SplitsLinesIntoTokens) {
  // A `#` at the start of a word begins a comment unless exactly six hex digits follow: `#ff00AA`
  // is kept as a colour, `#ff00AAB` is dropped. Inside a word, as in `oSys.scr#x`, it is plain
  // text. Quotes inside JSON or after `name=` protect spaces but stay in the token with their
  // escapes, and the token counts as bare.
  const Case cases[] = {
      {"", {}},
      {"   \t  ", {}},
      {"# a whole comment", {}},
      {"frames 10", {{"frames", false}, {"10", false}}},
      {"  tap   640\t360  ", {{"tap", false}, {"640", false}, {"360", false}}},
      {"frames 5 # five more", {{"frames", false}, {"5", false}}},
      {"frames 5\r", {{"frames", false}, {"5", false}}},
      {"type \"two words\"", {{"type", false}, {"two words", true}}},
      {R"(type "say \"hi\" \\ bye")", {{"type", false}, {R"(say "hi" \ bye)", true}}},
      {"type \"# not a comment\"", {{"type", false}, {"# not a comment", true}}},
      {"type \"\"", {{"type", false}, {"", true}}},
      {"set global.c #ff00AA # colour, then a comment", {{"set", false}, {"global.c", false}, {"#ff00AA", false}}},
      {"set global.c #ff00AAB", {{"set", false}, {"global.c", false}}},
      {R"(call op {"clicked":"+7","n":[1,2]})", {{"call", false}, {"op", false}, {R"({"clicked":"+7","n":[1,2]})", false}}},
      {R"(call op {"a":"x y\"z"})", {{"call", false}, {"op", false}, {R"({"a":"x y\"z"})", false}}},
      {R"(notify game-services name="Ann Lee" id=5)",
       {{"notify", false}, {"game-services", false}, {R"(name="Ann Lee")", false}, {"id=5", false}}},
      {"print oSys.scr#x", {{"print", false}, {"oSys.scr#x", false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(tokenize(c.line), c.tokens) << c.line;
}

TEST(Tokenizer, RejectsMalformedTexts) {
  // In order: a quote left open, a backslash with nothing after it, an escape other than a quote
  // or backslash, text stuck to a closing quote, and quotes left open inside JSON and inside a
  // key's value.
  const char* bad[] = {
      "type \"unterminated",
      "type \"ends in backslash\\",
      "type \"bad \\n escape\"",
      "type \"glued\"on",
      "call op {\"a\":\"open}",
      "notify ads name=\"Ann",
  };
  for (const char* line : bad) EXPECT_THROW(tokenize(line), ScriptError) << line;
}

TEST(Tokenizer, UnquotesKeyValueTexts) {
  // This is the second step for tokens like `name="Ann Lee"`, whose quotes the tokenizer leaves in
  // place. The input must be one quoted text and nothing else, so trailing characters and missing
  // quotes throw.
  EXPECT_EQ(engine::script::unquote(R"("Ann \"A\" Lee")"), R"(Ann "A" Lee)");
  EXPECT_THROW(engine::script::unquote(R"("Ann"x)"), ScriptError);
  EXPECT_THROW(engine::script::unquote("Ann"), ScriptError);
}
