#pragma once
// Inspectable fields of an object type, declared once per type in one table that the
// script's print and set use. Fields are read and written as JSON values.
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"
#include "engine/gfx/Colour.h"
#include "engine/gfx/Sprite.h"

namespace engine {

class Object;

struct Field {
  std::string name;
  std::function<Json(const Object&)> get;
  std::function<bool(Object&, const Json&)> set;  // false: the value does not fit
};

/// Converts a field's C++ value to its printed JSON form and back.
/// Sprites are ids here; the engine turns them into names when printing (see Object::spriteField).
namespace fieldio {
Json toJson(const gfx::Colour& c);
bool fromJson(const Json& j, gfx::Colour& c);

template <class T>
Json toJson(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v ? 1 : 0;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
    return v;
  } else {  // std::array / std::vector of the above
    Json arr = Json::array();
    for (const auto& e : v) arr.push_back(toJson(e));
    return arr;
  }
}

template <class T>
bool fromJson(const Json& j, T& v) {
  if constexpr (std::is_same_v<T, Json>) {
    v = j;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_number() && !j.is_boolean()) return false;
    v = j.is_boolean() ? j.get<bool>() : j.get<double>() != 0;
    return true;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!j.is_number()) return false;
    v = static_cast<T>(j.get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  } else {
    if (!j.is_array()) return false;
    if constexpr (requires { v.resize(0); }) v.resize(j.size());
    if (j.size() != std::size(v)) return false;
    std::size_t i = 0;
    for (auto& e : v)
      if (!fromJson(j[i++], e)) return false;
    return true;
  }
}
}  // namespace fieldio

/// Builder used in each type's field table: `t.add("scr", &oSys::scr);`
class FieldTable {
 public:
  template <class Obj, class T>
  FieldTable& add(const std::string& name, T Obj::*member) {
    fields_.push_back(Field{
        name,
        [member](const Object& o) -> Json {
          if constexpr (std::is_same_v<T, gfx::Colour>)
            return fieldio::toJson(static_cast<const Obj&>(o).*member);
          else
            return fieldio::toJson(static_cast<const Obj&>(o).*member);
        },
        [member](Object& o, const Json& j) { return fieldio::fromJson(j, static_cast<Obj&>(o).*member); }});
    return *this;
  }
  /// A sprite-valued field: prints the sprite's name, "capture" for a captured one, null for none.
  template <class Obj>
  FieldTable& addSprite(const std::string& name, gfx::SpriteId Obj::*member);
  template <class Obj, std::size_t N>
  FieldTable& addSprites(const std::string& name, std::array<gfx::SpriteId, N> Obj::*member);
  /// A computed or custom field.
  FieldTable& add(Field f) {
    fields_.push_back(std::move(f));
    return *this;
  }
  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

/// Sprite ids to and from their printed form; implemented by the engine (core/Game.cpp).
Json spriteToJson(gfx::SpriteId id);
bool spriteFromJson(const Json& j, gfx::SpriteId& id);

template <class Obj>
FieldTable& FieldTable::addSprite(const std::string& name, gfx::SpriteId Obj::*member) {
  fields_.push_back(Field{name, [member](const Object& o) { return spriteToJson(static_cast<const Obj&>(o).*member); },
                          [member](Object& o, const Json& j) {
                            return spriteFromJson(j, static_cast<Obj&>(o).*member);
                          }});
  return *this;
}

template <class Obj, std::size_t N>
FieldTable& FieldTable::addSprites(const std::string& name, std::array<gfx::SpriteId, N> Obj::*member) {
  fields_.push_back(Field{name,
                          [member](const Object& o) {
                            Json arr = Json::array();
                            for (auto id : static_cast<const Obj&>(o).*member) arr.push_back(spriteToJson(id));
                            return arr;
                          },
                          [member](Object& o, const Json& j) {
                            if (!j.is_array() || j.size() != N) return false;
                            auto& a = static_cast<Obj&>(o).*member;
                            for (std::size_t i = 0; i < N; ++i)
                              if (!spriteFromJson(j[i], a[i])) return false;
                            return true;
                          }});
  return *this;
}

}  // namespace engine
