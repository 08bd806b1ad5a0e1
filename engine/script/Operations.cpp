/*
 * Keeps one process-wide table from names to callable operations, and reads their loosely typed
 * arguments with fallbacks.
 */
#include "engine/script/Operations.h"

#include <map>

namespace engine::script {

namespace {
// Built on first use, so registrars running during static initialisation find it ready whichever
// source file is initialised first.
std::map<std::string, Operation, std::less<>>& table() {
  static std::map<std::string, Operation, std::less<>> ops;
  return ops;
}
}  // namespace

// Registering a name again replaces the earlier operation.
void registerOperation(const std::string& name, Operation op) { table()[name] = std::move(op); }

// The pointer stays valid as later names are added, since map nodes do not move.
const Operation* findOperation(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

bool isOperation(std::string_view name) { return findOperation(name) != nullptr; }

std::vector<std::string> operationNames() {
  std::vector<std::string> names;
  for (const auto& [name, op] : table()) names.push_back(name);
  return names;
}

double argNumber(const Args& args, std::size_t i, double fallback) {
  if (i >= args.size() || !args[i].is_number()) return fallback;
  return args[i].get<double>();
}

std::string argText(const Args& args, std::size_t i, const std::string& fallback) {
  if (i >= args.size() || !args[i].is_string()) return fallback;
  return args[i].get<std::string>();
}

}  // namespace engine::script
