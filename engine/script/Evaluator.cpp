/*
 * Resolves parsed expressions against the live game, for reading and for writing. A read has two
 * stages: valueOf fetches the base value for the expression's kind, then select follows the [I]
 * and .KEY steps into it. Reads give null for an absent instance, element or member, but throw
 * ScriptError for an unknown type, field or sound. Writes go through assign, which takes only
 * globals and fields and throws when the instance is missing.
 */
#include "engine/script/Evaluator.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/script/Inspector.h"
#include "engine/script/ScriptError.h"

namespace engine::script {

namespace {

std::string describe(const InstanceRef& ref) {
  return ref.type + (ref.index ? "[" + std::to_string(*ref.index) + "]" : "");
}

// A step that does not fit the value, such as .KEY on an array or an index past the end, ends the
// walk with null. An empty path returns the value unchanged.
Printed select(Printed value, const std::vector<Selector>& path) {
  for (const Selector& s : path) {
    if (const auto* i = std::get_if<std::size_t>(&s)) {
      if (!value.is_array() || *i >= value.size()) return nullptr;
      // The child is copied out first because it lives inside the value being overwritten. With
      // [{"hp":1},{"hp":5}] and path [1].hp, value becomes {"hp":5} and then 5.
      value = Printed(value[*i]);
    } else {
      const auto& key = std::get<std::string>(s);
      if (!value.is_object() || !value.contains(key)) return nullptr;
      value = Printed(value[key]);
    }
  }
  return value;
}

// The element a `set` path leads to inside a value; members of an object may be new.
Json& element(Json& root, const std::vector<Selector>& path) {
  Json* at = &root;
  for (const Selector& s : path) {
    if (const auto* i = std::get_if<std::size_t>(&s)) {
      // Arrays do not grow through a path: with three elements, [3] throws.
      if (!at->is_array() || *i >= at->size()) throw ScriptError("no element [" + std::to_string(*i) + "] to set");
      at = &(*at)[*i];
    } else {
      if (!at->is_object()) throw ScriptError("no member ." + std::get<std::string>(s) + " to set");
      // An absent key is added as null for the caller to overwrite. Stepping further into that
      // null throws, so only the last step of a path can create a member.
      at = &(*at)[std::get<std::string>(s)];
    }
  }
  return *at;
}

Json fieldOf(const Object& obj, const std::string& name) {
  auto value = readField(obj, name);
  if (!value) throw ScriptError(std::string("unknown field ") + name + " of " + obj.type().name);
  return *std::move(value);
}

// All figures come back in one object, so a path such as .plays picks one and an unknown key gives
// null.
Printed soundStats(Game& game, const std::string& name) {
  const audio::SoundId id = game.audio().sound(name);
  if (id == audio::kNoSound) throw ScriptError("unknown sound " + name);
  const audio::SoundStats s = game.audio().stats(id);
  Printed out = Printed::object();
  out["playing"] = s.playing;
  out["paused"] = s.paused;
  out["plays"] = s.plays;
  out["gain"] = toPrinted(s.gain);
  out["pitch"] = toPrinted(s.pitch);
  return out;
}

Printed valueOf(Game& game, const Expression& e) {
  switch (e.kind) {
    case Expression::Kind::Room:
      return game.room().name;
    case Expression::Kind::Frame:
      return game.frame();
    case Expression::Kind::Count:
      return game.count(requireType(e.name));
    case Expression::Kind::Sound:
      return soundStats(game, e.name);
    // A global that was never set reads as null; find() does not add it.
    case Expression::Kind::Global: {
      auto it = game.globals().find(e.name);
      return it == game.globals().end() ? Printed() : toPrinted(*it);
    }
    case Expression::Kind::Timer: {
      // Checked before the instance is looked up, so a bad index throws even when there is no such
      // instance.
      if (e.timer >= kTimerCount) throw ScriptError("timer index " + std::to_string(e.timer) + " out of range");
      const Object* obj = findInstance(game, e.instance);
      return obj ? Printed(obj->timer(e.timer)) : Printed();
    }
    // Without an instance the result is null before the field name is looked at, so a misspelt
    // field shows up only once an instance exists.
    case Expression::Kind::Field: {
      const Object* obj = findInstance(game, e.instance);
      return obj ? toPrinted(fieldOf(*obj, e.name)) : Printed();
    }
  }
  return nullptr;
}

}  // namespace

const TypeInfo& requireType(std::string_view name) {
  const TypeInfo* type = findType(name);
  if (!type) throw ScriptError("unknown type " + std::string(name));
  return *type;
}

Object* findInstance(Game& game, const InstanceRef& ref) {
  const TypeInfo& type = requireType(ref.type);
  return ref.index ? game.nth(type, static_cast<int>(*ref.index)) : game.first(type);
}

Object& requireInstance(Game& game, const InstanceRef& ref) {
  Object* obj = findInstance(game, ref);
  if (!obj) throw ScriptError("no instance " + describe(ref));
  return *obj;
}

Printed evaluate(Game& game, const Expression& e) { return select(valueOf(game, e), e.path); }

void assign(Game& game, const Expression& target, const Json& value) {
  if (target.kind == Expression::Kind::Global) {
    // With an empty path element() returns the global itself, so the whole value is replaced.
    element(game.global(target.name), target.path) = value;
    return;
  }
  if (target.kind != Expression::Kind::Field) throw ScriptError("only a field or a global can be set");
  Object& obj = requireInstance(game, target.instance);
  // A field can only be written whole, through its setter. With a path, the current value is read,
  // changed in the copy and written back: setting [1] to 7 in [1,2,3] writes [1,7,3].
  Json whole = value;
  if (!target.path.empty()) {
    whole = fieldOf(obj, target.name);
    element(whole, target.path) = value;
  }
  switch (writeField(obj, target.name, whole)) {
    case WriteResult::Done:
      return;
    case WriteResult::NoField:
      throw ScriptError(std::string("unknown field ") + target.name + " of " + obj.type().name);
    case WriteResult::BadValue:
      throw ScriptError("field " + target.name + " of " + obj.type().name + " cannot take " + dump(toPrinted(value)));
  }
}

}  // namespace engine::script
