/*
 * Turns one script token into a JSON value or a checked number. The readers try the token's forms
 * in a fixed order, each helper returning nothing when the token is not of its kind, so the first
 * match wins. Quoted tokens are settled first and stay texts whatever they spell, so "5" in quotes
 * is never a number.
 */
#include "engine/script/Literal.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/gfx/Colour.h"
#include "engine/script/Operations.h"
#include "engine/script/ScriptError.h"

namespace engine::script {

namespace {

// A bare token that is a whole or real number, as JSON (whole numbers stay integers).
std::optional<Json> numberOf(const Token& token) {
  if (token.quoted || token.text.empty()) return std::nullopt;
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  std::int64_t whole = 0;
  auto [wend, werr] = std::from_chars(first, last, whole);
  // The whole token must be consumed: 12 matches here, while 1.5 stops at the point and goes on to
  // the real parse, as does a whole number too large for 64 bits.
  if (werr == std::errc() && wend == last) return Json(whole);
  double real = 0;
  auto [rend, rerr] = std::from_chars(first, last, real);
  // from_chars also accepts inf and nan, which JSON cannot hold, so they are refused here.
  if (rerr == std::errc() && rend == last && std::isfinite(real)) return Json(real);
  return std::nullopt;
}

bool isNone(const Token& token) { return !token.quoted && (token.text == "none" || token.text == "null"); }

std::optional<Json> jsonOf(const Token& token) {
  if (token.quoted || token.text.empty() || (token.text[0] != '{' && token.text[0] != '[')) return std::nullopt;
  Json j = Json::parse(token.text, nullptr, false);
  // The tokenizer splits at spaces outside quotes, so {"a": 1} arrives as the piece {"a": and
  // fails to parse.
  if (j.is_discarded()) throw ScriptError("bad JSON value " + token.text + " (written without spaces?)");
  return j;
}

}  // namespace

Json parseValue(const Token& token) {
  if (token.quoted) return token.text;
  if (isNone(token)) return nullptr;
  if (token.text == "true" || token.text == "false") return token.text == "true";
  if (auto n = numberOf(token)) return *n;
  if (auto j = jsonOf(token)) return *j;
  if (token.text[0] == '#') {
    if (auto c = gfx::Colour::parse(token.text)) return c->toHex();
  }
  return token.text;
}

Json parseArgument(const Token& token) {
  if (token.quoted) return token.text;
  if (isNone(token)) return nullptr;
  if (auto n = numberOf(token)) return *n;
  if (auto j = jsonOf(token)) return *j;
  if (isOperation(token.text)) return token.text;
  throw ScriptError("bad argument " + token.text + ": not a number, \"text\", none, JSON or operation name");
}

double parseNumber(const Token& token, std::string_view what) {
  auto n = numberOf(token);
  if (!n) throw ScriptError(std::string(what) + " must be a number, got " + token.text);
  return n->get<double>();
}

std::int64_t parseCount(const Token& token, std::string_view what) {
  auto n = numberOf(token);
  // The test is on the stored kind, not the value: 3.0 parses as a real and is refused although it
  // is whole.
  if (!n || !n->is_number_integer() || n->get<std::int64_t>() < 0)
    throw ScriptError(std::string(what) + " must be a whole number >= 0, got " + token.text);
  return n->get<std::int64_t>();
}

}  // namespace engine::script
