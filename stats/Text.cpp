/*
 * Renders JSON values as text for logs, URLs and request bodies. asText falls back on jsonText for
 * whatever has no plainer form, and pathSegment chains asText into percentEncode.
 */
#include "stats/Text.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Game.h"
#include "engine/services/Services.h"

namespace stats {

std::string asText(const engine::Json& value) {
  if (value.is_null()) return "none";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 12.0 gives "12"; the bound keeps the cast within int64 range.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
      return std::to_string(static_cast<std::int64_t>(d));
  }
  return jsonText(value);
}

std::string jsonText(const engine::Json& value) {
  return value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so c >> 4 stays within 0 to 15 for bytes above 0x7F; a space (0x20) becomes "%20".
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string pathSegment(const engine::Json& value) { return percentEncode(asText(value)); }

void logLine(const std::string& text) { engine::game().log().line(text); }

engine::Json numberValue(double value) {
  // Below 9e15 a double still holds whole numbers exactly; larger values, fractions, NaN and
  // infinities stay doubles.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15)
    return static_cast<std::int64_t>(value);
  return value;
}

}  // namespace stats
