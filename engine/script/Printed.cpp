/*
 * Converts engine values to the form a script prints, then compares and serialises that form.
 * Conversion recurses through arrays and objects, and only reals change value on the way.
 * Comparison recurses the same way, so the numeric tolerance also applies inside nested values.
 */
#include "engine/script/Printed.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine::script {

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kExactWhole = 9007199254740992.0;  // 2^53: larger reals print as they are

// Whole reals print as integers; a real that is exactly a float (every float field of
// the engine) prints with the float's shortest digits: 0.1f as 0.1, not 0.10000000149.
Printed number(double d) {
  if (!std::isfinite(d)) return nullptr;
  // Below 2^53 the cast to a 64-bit integer is exact: 3.0 becomes 3, and -0.0 becomes 0.
  if (d == std::trunc(d) && std::fabs(d) < kExactWhole) return static_cast<std::int64_t>(d);
  const auto f = static_cast<float>(d);
  // The double 0.1 is not exactly a float, so it is returned unchanged; only values that survive
  // the round trip go on.
  if (static_cast<double>(f) != d) return d;
  char buf[32];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf - 1, f);
  if (err != std::errc()) return d;
  *end = '\0';
  // Reading the float's short digits back as a double gives one that prints the same way: 0.1f
  // yields "0.1", then the double 0.1.
  return std::strtod(buf, nullptr);
}

bool asNumber(const Printed& v, double& out) {
  if (v.is_number()) {
    out = v.get<double>();
    return true;
  }
  if (v.is_boolean()) {
    out = v.get<bool>() ? 1 : 0;
    return true;
  }
  return false;
}

}  // namespace

Printed toPrinted(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_float:
      return number(value.get<double>());
    case Json::value_t::array: {
      Printed arr = Printed::array();
      for (const Json& e : value) arr.push_back(toPrinted(e));
      return arr;
    }
    case Json::value_t::object: {
      Printed obj = Printed::object();
      for (const auto& [k, v] : value.items()) obj[k] = toPrinted(v);
      return obj;
    }
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::boolean:
      return value.get<bool>();
    case Json::value_t::number_integer:
      return value.get<std::int64_t>();
    case Json::value_t::number_unsigned:
      return value.get<std::uint64_t>();
    default:  // null, and binary or discarded values, which have no printed form
      return nullptr;
  }
}

bool sameValue(const Printed& a, const Printed& b) {
  double x = 0, y = 0;
  // Runs before the type check, so 1, 1.0 and true are all equal to each other.
  if (asNumber(a, x) && asNumber(b, y)) return std::fabs(x - y) <= kTolerance;
  if (a.type() != b.type()) return false;
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameValue(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    // With equal sizes, finding each key of a in b proves the key sets match; key order does not
    // matter.
    for (const auto& [k, v] : a.items())
      if (!b.contains(k) || !sameValue(v, b[k])) return false;
    return true;
  }
  return a == b;
}

std::string dump(const Printed& value) { return value.dump(-1, ' ', false, Printed::error_handler_t::replace); }

}  // namespace engine::script
