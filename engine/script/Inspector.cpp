/*
 * Reads and writes an instance's values by name. A lookup tries the fields described by the type
 * and its bases, then those common to every object, then the physics fields if the instance has a
 * body, and last its own variables. The first match decides both reads and writes, so a later
 * source never sees a name an earlier one holds. Field maps are built on first use and kept in
 * statics, which keeps the Field pointers handed around here valid.
 */
#include "engine/script/Inspector.h"

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Fields.h"

namespace engine::script {

namespace {

using FieldMap = std::map<std::string, Field, std::less<>>;

// A real-valued field whose write goes through a setter (the body must follow).
Field realField(const char* name, float (*get)(const Object&), void (*set)(Object&, float)) {
  return Field{name, [get](const Object& o) -> Json { return get(o); },
               [set](Object& o, const Json& j) {
                 // Refusing a non-number leaves the object untouched, and writeField reports it as
                 // BadValue.
                 if (!j.is_number()) return false;
                 set(o, j.get<float>());
                 return true;
               }};
}

// Position and angle go through setters so the body follows. Each coordinate is written with the
// other's current value, so setting x keeps y.
void describeCommon(FieldTable& t) {
  t.add(realField("x", [](const Object& o) { return o.x; }, [](Object& o, float v) { o.moveTo(v, o.y); }));
  t.add(realField("y", [](const Object& o) { return o.y; }, [](Object& o, float v) { o.moveTo(o.x, v); }));
  t.add("depth", &Object::depth);
  t.addSprite("sprite", &Object::sprite);
  t.add("frame", &Object::frame);
  t.add("xscale", &Object::xscale);
  t.add("yscale", &Object::yscale);
  t.add(realField("angle", [](const Object& o) { return o.angle; },
                  [](Object& o, float v) { o.setBodyAngle(v); }));
  t.add("alpha", &Object::alpha);
}

void describePhysics(FieldTable& t) {
  t.add(realField("vx", [](const Object& o) { return o.vx(); }, [](Object& o, float v) { o.setVelocity(v, o.vy()); }));
  t.add(realField("vy", [](const Object& o) { return o.vy(); }, [](Object& o, float v) { o.setVelocity(o.vx(), v); }));
  t.add(Field{"active", [](const Object& o) -> Json { return o.bodyActive() ? 1 : 0; },
              [](Object& o, const Json& j) {
                if (!j.is_number() && !j.is_boolean()) return false;
                // Any nonzero number activates the body, so 0.5 counts as true, though the field
                // then reads back as 1.
                o.setBodyActive(j.is_boolean() ? j.get<bool>() : j.get<double>() != 0);
                return true;
              }});
}

// Earlier tables win: a type's own fields hide its bases' of the same name.
void merge(FieldMap& into, void (*describe)(FieldTable&)) {
  FieldTable t;
  describe(t);
  // emplace leaves an existing name alone, which is why the order of merge calls decides who wins.
  // The Field is copied, as the table is local.
  for (const Field& f : t.fields()) into.emplace(f.name, f);
}

// The fields of a type, its bases and every instance, built once per type.
const FieldMap& typeFields(const TypeInfo& type) {
  static std::unordered_map<const TypeInfo*, FieldMap> cache;
  // The map is inserted empty and filled in place. References to unordered_map elements survive
  // rehashing, so the returned reference stays good when other types are added.
  auto [it, added] = cache.try_emplace(&type);
  if (!added) return it->second;
  for (const TypeInfo* t = &type; t; t = t->base) {
    // A type sharing its base's describe function adds nothing of its own; it is skipped here and
    // merged when the loop reaches the base.
    const bool inherited = t->base && t->describe == t->base->describe;
    if (t->describe && !inherited) merge(it->second, t->describe);
  }
  // Merged last, so a type that describes its own `frame` or `depth` hides the common one.
  merge(it->second, &describeCommon);
  return it->second;
}

const FieldMap& physicsFields() {
  static const FieldMap fields = [] {
    FieldMap m;
    merge(m, &describePhysics);
    return m;
  }();
  return fields;
}

// Having a body depends on the instance, not the type, so physics fields stay out of the per-type
// cache. A type's own `vx` wins over the physics one.
const Field* findField(const Object& obj, std::string_view name) {
  const FieldMap& own = typeFields(obj.type());
  if (auto it = own.find(name); it != own.end()) return &it->second;
  if (!obj.hasBody()) return nullptr;
  auto it = physicsFields().find(name);
  return it == physicsFields().end() ? nullptr : &it->second;
}

const Json* findVar(const Object& obj, std::string_view name) {
  const Json& vars = obj.vars();
  if (!vars.is_object()) return nullptr;
  auto it = vars.find(name);
  return it == vars.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> readField(const Object& obj, std::string_view name) {
  if (const Field* f = findField(obj, name)) return f->get(obj);
  if (const Json* v = findVar(obj, name)) return *v;
  return std::nullopt;
}

WriteResult writeField(Object& obj, std::string_view name, const Json& value) {
  if (const Field* f = findField(obj, name)) {
    // A field without a setter is read-only. It reports BadValue instead of falling through to a
    // variable of the same name.
    if (!f->set) return WriteResult::BadValue;
    return f->set(obj, value) ? WriteResult::Done : WriteResult::BadValue;
  }
  // Only an existing variable can be written, so a misspelt name gives NoField instead of creating
  // a new one.
  if (!findVar(obj, name)) return WriteResult::NoField;
  obj.var(std::string(name)) = value;
  return WriteResult::Done;
}

}  // namespace engine::script
