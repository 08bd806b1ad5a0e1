/*
 * Gives typed access to the save through Use, which opens the file on construction, changes its
 * own copy in the setters and writes it in commit(). The free read() and write() wrap one Use
 * each, so keys that must change together need a shared Use instead.
 */
#include "frontend/SaveFile.h"

#include <climits>
#include <cmath>

#include "engine/core/Game.h"

namespace frontend::save {

std::string path() { return engine::game().dataPath(kFileName); }

bool exists() { return engine::storage::IniFile::exists(path()); }

void remove() { engine::storage::IniFile::remove(path()); }

Use::Use() : ini_(path()) {}

double Use::get(const NumberKey& k) const { return ini_.getNumber(k.section, k.key, k.fallback); }

std::string Use::get(const TextKey& k) const { return ini_.getText(k.section, k.key, k.fallback); }

void Use::set(const NumberKey& k, double value) { ini_.setNumber(k.section, k.key, value); }

void Use::set(const TextKey& k, std::string_view value) { ini_.setText(k.section, k.key, value); }

bool Use::commit() { return ini_.save(); }

double read(const NumberKey& k) { return Use().get(k); }

std::string read(const TextKey& k) { return Use().get(k); }

bool write(const NumberKey& k, double value) {
  Use use;
  use.set(k, value);
  return use.commit();
}

bool write(const TextKey& k, std::string_view value) {
  Use use;
  use.set(k, value);
  return use.commit();
}

int toCount(double value) {
  // NaN and infinities become 0. The range tests come before the cast because converting an
  // out-of-range double to int is undefined; 2.9 gives 2 and -2.9 gives -2.
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace frontend::save
