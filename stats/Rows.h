#pragma once
// Result-table rows built from decoded service answers. A table is 0 (not received) or
// an array of rows; a row is an array by column, none where a member is missing.
#include <initializer_list>
#include <utility>

#include "engine/core/Value.h"

namespace stats {

/// A column number and the JSON member that fills it.
using Column = std::pair<int, const char*>;
using Columns = std::initializer_list<Column>;

/// Statistics rows have eight columns, achievement rows six.
inline constexpr int kStatColumns = 8;
inline constexpr int kAchievementColumns = 6;
/// An achievement's key, name, description and its two badge URLs (columns 0 to 4).
inline constexpr Columns kAchievementMembers = {
    {0, "key"}, {1, "name"}, {2, "description"}, {3, "image_active"}, {4, "image_inactive"}};

/// The member of a map, or none when the value is not a map or lacks the key.
const engine::Json& member(const engine::Json& map, const char* key);
/// One row of `width` columns filled from `object`'s members.
engine::Json makeRow(const engine::Json& object, Columns columns, int width);
/// A single-row table: an array holding the one row.
engine::Json singleRow(engine::Json row);
/// One row per element of `list` into `table` (left 0 when the list is missing or
/// empty); returns the number of rows.
int fillTable(const engine::Json& list, Columns columns, int width, engine::Json& table);

}  // namespace stats
