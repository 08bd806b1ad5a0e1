#pragma once
// Values in the form a script prints and compares them: JSON with whole reals as
// integers, single-precision reals at their own shortest digits, object keys in order.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace engine::script {

using Printed = nlohmann::ordered_json;

/// The printed form of an engine value.
Printed toPrinted(const Json& value);
/// Equal as `expect` compares: numbers within 1e-6 (true and false as 1 and 0), texts
/// exactly, arrays and objects element by element.
bool sameValue(const Printed& a, const Printed& b);
/// Compact JSON text; invalid UTF-8 in texts is replaced, never thrown on.
std::string dump(const Printed& value);

}  // namespace engine::script
