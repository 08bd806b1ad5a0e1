#pragma once
// Expressions and set targets of a script: TYPE.FIELD, TYPE[N].FIELD, TYPE.FIELD[I],
// global.NAME, count(TYPE), room, frame, timer(TARGET,I), sound(NAME). A value may be followed
// by further [I] elements and .KEY members (`global.board[1]`, `sound(sndHit).plays`).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::script {

/// One instance: TYPE (its first, derived types included) or TYPE[N] (N-th in creation order).
struct InstanceRef {
  std::string type;
  std::optional<std::size_t> index;
};

/// A step into a value: an array element [I] or an object member .KEY.
using Selector = std::variant<std::size_t, std::string>;

struct Expression {
  enum class Kind { Field, Global, Count, Room, Frame, Timer, Sound };
  Kind kind = Kind::Room;
  InstanceRef instance;  // Field, Timer
  std::string name;      // the field, global, counted type or sound
  int timer = 0;
  std::vector<Selector> path;
};

/// Parses an expression; throws ScriptError on bad syntax (names are checked when evaluated).
Expression parseExpression(std::string_view text);
/// Parses TYPE or TYPE[N]; throws ScriptError on bad syntax.
InstanceRef parseInstance(std::string_view text);

}  // namespace engine::script
