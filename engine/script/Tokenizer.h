#pragma once
// Splits one script line into tokens: separated by spaces, `#` at the start of a token
// begins a comment (unless the token is a #RRGGBB colour), "double-quoted" texts with
// \" and \\ escapes. A bare token may hold quoted parts (`name="Ann Lee"`, `{"a":"b"}`),
// which are kept as written, escapes included.
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

struct Token {
  std::string text;     // a quoted token's unescaped text, else the token as written
  bool quoted = false;  // the whole token was one "double-quoted" text

  bool operator==(const Token&) const = default;
};

/// Tokens of one line; throws ScriptError on an unterminated text or a bad escape.
std::vector<Token> tokenize(std::string_view line);

/// Unescapes a "double-quoted" text (with its quotes); throws ScriptError when malformed.
std::string unquote(std::string_view quoted);

}  // namespace engine::script
