/*
 * Holds a colour as three bytes and unpacks it from a 0xRRGGBB number. The unpacking can run at
 * compile time, which is how the named constants are made.
 */
#pragma once
// An opaque RGB colour, as the game writes them: #RRGGBB.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::gfx {

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255;

  static constexpr Colour hex(std::uint32_t rgb) {
    // Each channel is shifted down and masked: 0x008000 gives r 0, g 128, b 0. Bits above the
    // lowest 24 are dropped.
    return Colour{static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                  static_cast<std::uint8_t>(rgb & 0xFF)};
  }
  /// "#RRGGBB".
  std::string toHex() const;
  /// Parses "#RRGGBB" (or "RRGGBB"); none on anything else.
  static std::optional<Colour> parse(std::string_view text);

  friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour white = Colour::hex(0xFFFFFF);
inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour red = Colour::hex(0xFF0000);
inline constexpr Colour yellow = Colour::hex(0xFFFF00);
inline constexpr Colour blue = Colour::hex(0x0000FF);
// As in the CSS names, green is the half-bright shade and the full one is lime.
inline constexpr Colour green = Colour::hex(0x008000);
inline constexpr Colour lime = Colour::hex(0x00FF00);
inline constexpr Colour silver = Colour::hex(0xC0C0C0);
inline constexpr Colour purple = Colour::hex(0x800080);
inline constexpr Colour magenta = Colour::hex(0xFF00FF);
inline constexpr Colour cyan = Colour::hex(0x00FFFF);
}  // namespace colours

}  // namespace engine::gfx
