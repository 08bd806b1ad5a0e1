#include "engine/script/Tokenizer.h"

#include <cctype>

#include "engine/script/ScriptError.h"

namespace engine::script {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isColour(std::string_view word) {
  if (word.size() != 7 || word[0] != '#') return false;
  for (char c : word.substr(1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Scans a quoted part that starts at line[pos] == '"' and returns the index after its
// closing quote. With `text` set it is a script text: only \" and \\ may be escaped, and
// the unescaped characters are appended. Without it (a quoted part of a bare token, such
// as a JSON string) any escape is skipped over and left for the token's own reader.
std::size_t scanQuoted(std::string_view line, std::size_t pos, std::string* text) {
  for (std::size_t i = pos + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') return i + 1;
    if (c != '\\') {
      if (text) *text += c;
      continue;
    }
    if (++i == line.size()) break;
    if (text) {
      if (line[i] != '"' && line[i] != '\\')
        throw ScriptError(std::string("bad escape \\") + line[i] + " in a text (only \\\" and \\\\)");
      *text += line[i];
    }
  }
  throw ScriptError("unterminated text (missing closing \")");
}

std::size_t bareEnd(std::string_view line, std::size_t pos) {
  while (pos < line.size() && !isSpace(line[pos])) pos = line[pos] == '"' ? scanQuoted(line, pos, nullptr) : pos + 1;
  return pos;
}

}  // namespace

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && isSpace(line[i])) ++i;
    if (i == line.size()) break;
    if (line[i] == '"') {
      Token t{"", true};
      i = scanQuoted(line, i, &t.text);
      if (i < line.size() && !isSpace(line[i])) throw ScriptError("a text must be followed by a space");
      tokens.push_back(std::move(t));
      continue;
    }
    if (line[i] == '#') {  // a comment, unless the token is a colour
      std::size_t end = i;
      while (end < line.size() && !isSpace(line[end])) ++end;
      if (!isColour(line.substr(i, end - i))) break;
    }
    const std::size_t end = bareEnd(line, i);
    tokens.push_back(Token{std::string(line.substr(i, end - i)), false});
    i = end;
  }
  return tokens;
}

std::string unquote(std::string_view quoted) {
  if (quoted.empty() || quoted[0] != '"') throw ScriptError("expected a \"text\"");
  std::string text;
  if (scanQuoted(quoted, 0, &text) != quoted.size()) throw ScriptError("unexpected characters after a text");
  return text;
}

}  // namespace engine::script
