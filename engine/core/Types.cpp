/*
 * Keeps the registry of types, as a list in registration order and a map by name. Registrars fill
 * it through add.
 */
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {

namespace {
// Built on first use, so a registrar running during static initialisation finds it ready.
std::vector<TypeInfo*>& typeList() {
  static std::vector<TypeInfo*> list;
  return list;
}
std::map<std::string, TypeInfo*, std::less<>>& typeMap() {
  static std::map<std::string, TypeInfo*, std::less<>> map;
  return map;
}
void add(TypeInfo& info) {
  if (info.index >= 0) return;
  // The base goes in first, so its index is lower than that of its derived types.
  if (info.base) add(const_cast<TypeInfo&>(*info.base));
  info.index = static_cast<int>(typeList().size());
  typeList().push_back(&info);
  typeMap()[info.name] = &info;
}
}  // namespace

TypeInfo& Object::staticType() {
  static TypeInfo info{"Object", nullptr, nullptr, &Object::describe};
  return info;
}

TypeRegistrar::TypeRegistrar(TypeInfo& info) { add(info); }

const std::vector<TypeInfo*>& registeredTypes() {
  add(Object::staticType());
  return typeList();
}

const TypeInfo* findType(std::string_view name) {
  auto it = typeMap().find(name);
  return it == typeMap().end() ? nullptr : it->second;
}

}  // namespace engine
