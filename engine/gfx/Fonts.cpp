/*
 * Holds the table of fonts and finds the typeface file for a weight. Table lookups go by enum
 * value or by name. The path comes from fontconfig if it has the exact family and weight, else
 * from a fixed location that is checked for existence.
 */
#include "engine/gfx/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstring>
#include <filesystem>

namespace engine::gfx {
namespace {

// Sized for a 1280x720 view: the score and pop-ups large and bold, the 30-px message-log
// lines (f5) and the demo screens' body text small enough not to overlap.
constexpr std::array<FontSpec, kFontCount> kFonts{{
    {"f1", 40, true},
    {"f2", 36, true},
    {"f3", 28, false},
    {"f4", 32, false},
    {"f5", 26, false},
    {"f6", 36, false},
    {"fontBig", 64, true},
    {"fontNormal", 22, false},
}};

constexpr const char* kFamily = "DejaVu Sans";

// FcFontMatch always answers with some font, so the family and weight are checked.
std::string matchWithFontconfig(bool bold) {
  // An empty result sends dejaVuPath to its fixed path.
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // fontconfig expects both substitutions before a match: the first applies the configured rules,
  // the second fills in what the pattern leaves unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  // The match is a separate pattern, so the request can be released here, whether or not a font
  // was found.
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string path;
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  int weight = 0;
  const bool isFamily = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                        std::strcmp(reinterpret_cast<const char*>(family), kFamily) == 0;
  // Weights are compared as bold or not, so a semi-bold face passes as regular and an extra-bold
  // one as bold.
  const bool rightWeight = FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                           (weight >= FC_WEIGHT_BOLD) == bold;
  if (isFamily && rightWeight && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    path = reinterpret_cast<const char*>(file);
  // `family` and `file` point into the match, so the path has to be copied out before this.
  FcPatternDestroy(match);
  return path;
}

}  // namespace

// The enum value is the index, so the table must keep the order of the Font enum.
const FontSpec& fontSpec(Font font) { return kFonts[static_cast<std::size_t>(font)]; }

// `out` is left untouched when the name is unknown.
bool fontByName(std::string_view name, Font& out) {
  for (std::size_t i = 0; i < kFonts.size(); ++i) {
    if (name == kFonts[i].name) {
      out = static_cast<Font>(i);
      return true;
    }
  }
  return false;
}

std::string dejaVuPath(bool bold) {
  std::string path = matchWithFontconfig(bold);
  if (!path.empty()) return path;
  const char* fallback = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // With an error code, a failed check reads as not found and does not throw.
  std::error_code ec;
  return std::filesystem::exists(fallback, ec) ? fallback : std::string();
}

}  // namespace engine::gfx
