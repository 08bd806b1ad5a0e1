#pragma once
// Reads and writes an instance's fields by name: the field tables of its type and every
// base type, then the fields every instance has (x, y, depth, sprite, frame, xscale,
// yscale, angle, alpha), those of physics instances (vx, vy, active), then the variables
// operations left on it (Object::var).
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine::script {

/// The field's value; none when the instance has no field of that name.
std::optional<Json> readField(const Object& obj, std::string_view name);

enum class WriteResult { Done, NoField, BadValue };
/// Sets a field (x and y move the body too); BadValue when the value does not fit it.
WriteResult writeField(Object& obj, std::string_view name, const Json& value);

}  // namespace engine::script
