#pragma once
// Values as a script writes them in commands: numbers, "texts", none, colours, JSON.
#include <cstdint>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/script/Tokenizer.h"

namespace engine::script {

/// A value of `expect`, `set` or `notify`: a number, a "text", none/null, true/false, a
/// #RRGGBB colour (its text, upper case), a JSON object or array; any other word is a text.
Json parseValue(const Token& token);
/// An argument of `call`: a number, a "text", none, a JSON object or array, or the bare
/// name of an operation (as a text). Anything else throws ScriptError.
Json parseArgument(const Token& token);

/// A real number; throws ScriptError naming `what` when the token is not one.
double parseNumber(const Token& token, std::string_view what);
/// A whole number >= 0; throws ScriptError naming `what` when the token is not one.
std::int64_t parseCount(const Token& token, std::string_view what);

}  // namespace engine::script
