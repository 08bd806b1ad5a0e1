/*
 * Converts names between Russian letters and single Latin characters. Both directions and
 * lowerName run through mapCharacters, which decodes one UTF-8 character, lowers it, applies the
 * given conversion and encodes the result again. Capitals are therefore not restored: "Яна"
 * becomes "6na", which comes back as "яна".
 */
#include "stats/Transliteration.h"

#include <array>
#include <utility>

#include "stats/Text.h"

namespace stats {

namespace {

// Lies above anything decode can assemble from four bytes (at most 0x1FFFFF), so it can't clash
// with a real result.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The codec's one table, used in both directions.
constexpr std::array<std::pair<char32_t, char>, 33> kPairs = {{
    {U'а', 'a'}, {U'б', 'b'}, {U'в', 'v'}, {U'г', 'g'}, {U'д', 'd'}, {U'е', 'e'}, {U'ё', 'q'},
    {U'ж', 'j'}, {U'з', 'z'}, {U'и', 'i'}, {U'й', 'y'}, {U'к', 'k'}, {U'л', 'l'}, {U'м', 'm'},
    {U'н', 'n'}, {U'о', 'o'}, {U'п', 'p'}, {U'р', 'r'}, {U'с', 's'}, {U'т', 't'}, {U'у', 'u'},
    {U'ф', 'f'}, {U'х', 'h'}, {U'ц', 'c'}, {U'ч', '9'}, {U'ш', 'w'}, {U'щ', 'x'}, {U'ъ', '1'},
    {U'ы', '2'}, {U'ь', '3'}, {U'э', '4'}, {U'ю', '5'}, {U'я', '6'},
}};

// One UTF-8 character at `pos`: its code point and length; kInvalid (length 1) for a
// byte that does not start a well-formed character, which then passes through as it is.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  // The leading bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
  // four. A stray continuation byte gives 0.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  // Also catches a character cut off by the end of the text, before the loop reads past it.
  if (len == 0 || pos + len > s.size()) return {kInvalid, 1};
  // The mask strips the length bits. For "а" (D0 B0), 0xD0 & 0x1F is 0x10, and shifting in the low
  // six bits 0x30 gives 0x430.
  char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return {kInvalid, 1};
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  return {cp, len};
}

// Reverses decode: the code point's size picks the byte count, and each byte after the first
// carries six bits.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t lower(char32_t cp) {
  if (cp >= U'A' && cp <= U'Z') return cp + 32;
  // The capitals А to Я sit 0x20 below their small letters; Ё lies outside that block and needs
  // its own case.
  if (cp >= U'А' && cp <= U'Я') return cp + 0x20;
  if (cp == U'Ё') return U'ё';
  return cp;
}

// Rewrites each character of `name` (lowered) through `convert`; invalid bytes stay as they are.
template <class Convert>
std::string mapCharacters(std::string_view name, Convert convert) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t pos = 0; pos < name.size();) {
    const auto [cp, len] = decode(name, pos);
    // Copies the single bad byte; decoding resumes at the next one.
    if (cp == kInvalid)
      out += name[pos];
    else
      append(out, convert(lower(cp)));
    pos += len;
  }
  return out;
}

}  // namespace

std::string lowerName(std::string_view name) {
  return mapCharacters(name, [](char32_t cp) { return cp; });
}

std::string transcript(std::string_view name) {
  return mapCharacters(name, [](char32_t cp) {
    // A linear search through 33 pairs; a character without a pair is returned unchanged.
    for (const auto& [russian, latin] : kPairs)
      if (russian == cp) return static_cast<char32_t>(latin);
    return cp;
  });
}

std::string reTranscript(std::string_view name) {
  return mapCharacters(name, [](char32_t cp) {
    for (const auto& [russian, latin] : kPairs)
      if (static_cast<char32_t>(latin) == cp) return russian;
    return cp;
  });
}

void scrTranscript(engine::Object& caller, const std::string& name) { caller.var("nmTr") = transcript(name); }

std::string scrReTranscript(engine::Object& caller, const std::string& name) {
  // Lowered for the log only, since reTranscript lowers the name itself.
  logLine(lowerName(name));
  std::string result = reTranscript(name);
  caller.var("nmRtr") = result;
  logLine(result);
  return result;
}

}  // namespace stats
