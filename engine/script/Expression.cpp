/*
 * Parses the text of expressions and instance references into plain structures, without consulting
 * the game. A Cursor moves once from left to right, and its methods either consume what they
 * expect or throw with the position reached. parseExpression takes the whole words `room` and
 * `frame` first, then tells function calls, globals and fields apart by the first name and the
 * character after it. Trailing [I] and .KEY steps are collected last, up to the end of the text.
 */
#include "engine/script/Expression.h"

#include <cctype>
#include <charconv>

#include "engine/script/ScriptError.h"

namespace engine::script {

namespace {

// The cast matters because isalnum is undefined for negative char values.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Reads an expression left to right; every failure names the whole expression.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ == text_.size(); }
  // Peeks without consuming, and is false at the end of the text, so callers need no bounds check.
  bool next(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  void take(char c) {
    if (!next(c)) fail(std::string("expected '") + c + "'");
    ++pos_;
  }
  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) fail("expected a name");
    return std::string(text_.substr(start, pos_ - start));
  }
  std::size_t index() {
    std::size_t value = 0;
    auto [end, err] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
    // The unsigned target makes from_chars refuse a minus sign, and a number too large for size_t
    // fails here as well. pos_ has not moved yet, so the error points at the number's start.
    if (err != std::errc()) fail("expected a whole number >= 0");
    pos_ = static_cast<std::size_t>(end - text_.data());
    return value;
  }
  /// "[N]" when present.
  std::optional<std::size_t> optionalIndex() {
    if (!next('[')) return std::nullopt;
    take('[');
    const std::size_t n = index();
    take(']');
    return n;
  }
  // Runs to the end of the text, so it must be the last call of a parse; a stray character fails
  // in take('.'). `[1].hp` gives the steps 1 and "hp".
  std::vector<Selector> selectors() {
    std::vector<Selector> path;
    while (!atEnd()) {
      // Tests whether an index is present, not its value, so [0] counts.
      if (auto i = optionalIndex()) {
        path.emplace_back(*i);
      } else {
        take('.');
        path.emplace_back(name());
      }
    }
    return path;
  }
  void end() {
    if (!atEnd()) fail("unexpected characters");
  }
  [[noreturn]] void fail(const std::string& why) const {
    // Positions count from 1: `oBall.` fails at position 7, just past its six characters.
    throw ScriptError("bad expression " + std::string(text_) + ": " + why + " at position " + std::to_string(pos_ + 1));
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

InstanceRef instanceAt(Cursor& c) {
  InstanceRef ref;
  ref.type = c.name();
  ref.index = c.optionalIndex();
  return ref;
}

// Called with the cursor on '('. `sound(sndHit).plays` yields the name sndHit and the path
// "plays".
Expression function(Cursor& c, const std::string& fn) {
  Expression e;
  c.take('(');
  if (fn == "count") {
    e.kind = Expression::Kind::Count;
    e.name = c.name();
  } else if (fn == "sound") {
    e.kind = Expression::Kind::Sound;
    e.name = c.name();
  } else if (fn == "timer") {
    e.kind = Expression::Kind::Timer;
    e.instance = instanceAt(c);
    c.take(',');
    e.timer = static_cast<int>(c.index());
  } else {
    c.fail("unknown function " + fn);
  }
  c.take(')');
  e.path = c.selectors();
  return e;
}

}  // namespace

Expression parseExpression(std::string_view text) {
  Expression e;
  // A default Expression already has kind Room. Only the whole text matches, so `room.x` is read
  // as field x of a type called room.
  if (text == "room") return e;
  if (text == "frame") {  // the frame count every printed line starts with
    e.kind = Expression::Kind::Frame;
    return e;
  }
  Cursor c(text);
  const std::string first = c.name();
  // Function names are special only before '(', so `count.x` is still a field.
  if (c.next('(')) return function(c, first);
  if (first == "global") {
    e.kind = Expression::Kind::Global;
  } else {
    e.kind = Expression::Kind::Field;
    e.instance.type = first;
    e.instance.index = c.optionalIndex();
  }
  // A member is mandatory, so a bare type name fails here. `oBall[2].hits[0]` has given type oBall
  // and index 2 by now; name hits and path 0 follow.
  c.take('.');
  e.name = c.name();
  e.path = c.selectors();
  return e;
}

InstanceRef parseInstance(std::string_view text) {
  Cursor c(text);
  InstanceRef ref = instanceAt(c);
  // Refuses leftovers, so `oBall[2].x` is not accepted as an instance.
  c.end();
  return ref;
}

}  // namespace engine::script
