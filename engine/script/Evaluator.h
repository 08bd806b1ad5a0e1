#pragma once
// Evaluates script expressions against the running game, and sets targets.
#include "engine/core/Game.h"
#include "engine/script/Expression.h"
#include "engine/script/Printed.h"

namespace engine::script {

/// The registered type of that name; throws ScriptError when unknown.
const TypeInfo& requireType(std::string_view name);
/// The instance a reference names; null when there is no such instance (unknown type throws).
Object* findInstance(Game& game, const InstanceRef& ref);
/// Like findInstance, but a missing instance throws ScriptError too.
Object& requireInstance(Game& game, const InstanceRef& ref);

/// The value of an expression; null for a missing instance, element or member.
/// Throws ScriptError on an unknown type, field or sound, or a timer out of range.
Printed evaluate(Game& game, const Expression& e);
/// Sets a field or global (`set`); throws ScriptError when the target cannot take the value.
void assign(Game& game, const Expression& target, const Json& value);

}  // namespace engine::script
