#pragma once
// Named operations that a scripted run can `call`. Game code registers its operations
// once (at static initialisation, through FB_OPERATION or registerOperation); the
// script runs them with its own caller instance, oScript.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine::script {

/// Arguments as the script wrote them: numbers, texts, null (`none`), JSON objects or
/// arrays, and a bare operation name given where a callback is expected (a JSON string
/// holding the name; see isOperation()).
using Args = std::vector<Json>;
/// Returns the operation's value; null for none or nothing.
using Operation = std::function<Json(Object& caller, const Args& args)>;

void registerOperation(const std::string& name, Operation op);
/// The operation of that name; null when none is registered.
const Operation* findOperation(std::string_view name);
bool isOperation(std::string_view name);
std::vector<std::string> operationNames();

/// Argument i as a number / text, with a fallback when missing or of another kind.
double argNumber(const Args& args, std::size_t i, double fallback = 0);
std::string argText(const Args& args, std::size_t i, const std::string& fallback = "");

struct OperationRegistrar {
  OperationRegistrar(const std::string& name, Operation op) { registerOperation(name, std::move(op)); }
};

}  // namespace engine::script

/// `FB_OPERATION(scrTranscript, [](engine::Object& caller, const engine::script::Args& a) { ... });`
#define FB_OPERATION(name, ...) \
  static ::engine::script::OperationRegistrar fbOperation_##name(#name, __VA_ARGS__);
