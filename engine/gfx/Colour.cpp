/*
 * Converts colours to and from six hex digits, two for each channel.
 */
#include "engine/gfx/Colour.h"

#include <charconv>

namespace engine::gfx {

std::string Colour::toHex() const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#000000";
  const std::uint8_t parts[3] = {r, g, b};
  for (int i = 0; i < 3; ++i) {
    // High four bits first: 200 is 0xC8 and becomes "C8".
    out[1 + 2 * i] = kDigits[parts[i] >> 4];
    out[2 + 2 * i] = kDigits[parts[i] & 0xF];
  }
  return out;
}

std::optional<Colour> Colour::parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  // Parsing stops at the first character that is not a hex digit, so "12345G" ends one short and
  // is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;  // only six hex digits
  return hex(rgb);
}

}  // namespace engine::gfx
