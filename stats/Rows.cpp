/*
 * Turns decoded JSON objects into column-ordered rows and gathers them into tables; fillTable runs
 * makeRow on each element, which reads through member.
 */
#include "stats/Rows.h"

#include <utility>

namespace stats {

const engine::Json& member(const engine::Json& map, const char* key) {
  // Static, so the reference returned for a miss stays valid after the call.
  static const engine::Json none;
  if (!map.is_object()) return none;
  auto it = map.find(key);
  return it == map.end() ? none : *it;
}

engine::Json makeRow(const engine::Json& object, Columns columns, int width) {
  engine::Json row = engine::Json::array();
  // Nulls come first, so a column that `columns` doesn't name still exists as none.
  for (int i = 0; i < width; ++i) row.push_back(nullptr);
  for (const auto& [column, name] : columns) row[static_cast<std::size_t>(column)] = member(object, name);
  return row;
}

engine::Json singleRow(engine::Json row) {
  engine::Json table = engine::Json::array();
  table.push_back(std::move(row));
  return table;
}

int fillTable(const engine::Json& list, Columns columns, int width, engine::Json& table) {
  table = 0;
  if (!list.is_array() || list.empty()) return 0;
  table = engine::Json::array();
  for (const auto& element : list) table.push_back(makeRow(element, columns, width));
  return static_cast<int>(list.size());
}

}  // namespace stats
