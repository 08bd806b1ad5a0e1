#include "engine/storage/IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

#include <SimpleIni.h>

#include "engine/storage/Utf8.h"

namespace engine::storage {

namespace {
void configure(CSimpleIniA& ini);
}  // namespace

struct IniFile::Impl {
  std::string path;
  CSimpleIniA ini;

  const char* value(std::string_view section, std::string_view key) const {
    return ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  }
  void set(std::string_view section, std::string_view key, const std::string& text) {
    ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), text.c_str());
  }
};

IniFile::IniFile(std::string path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  configure(impl_->ini);
  std::string bytes;
  if (!readFile(impl_->path, bytes)) return;  // missing, unreadable or oversized: reads as empty
  // The parser stops at the first NUL; turning NULs into line breaks keeps the lines around them.
  std::replace(bytes.begin(), bytes.end(), '\0', '\n');
  if (impl_->ini.LoadData(bytes) < 0) impl_->ini.Reset();
}

IniFile::~IniFile() = default;

bool IniFile::exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IniFile::remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
  return impl_->value(section, key) != nullptr;
}

double IniFile::getNumber(std::string_view section, std::string_view key, double fallback) const {
  const char* text = impl_->value(section, key);
  if (!text) return fallback;
  const std::string_view s(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return fallback;
  return value;
}

std::string IniFile::getText(std::string_view section, std::string_view key, std::string_view fallback) const {
  const char* text = impl_->value(section, key);
  if (!text || !isValidUtf8(text)) return std::string(fallback);
  return text;
}

void IniFile::setNumber(std::string_view section, std::string_view key, double value) {
  impl_->set(section, key, formatNumber(value));
}

void IniFile::setText(std::string_view section, std::string_view key, std::string_view value) {
  impl_->set(section, key, std::string(value));
}

namespace {

void configure(CSimpleIniA& ini) {
  ini.SetUnicode(true);
  ini.SetMultiLine(true);  // a value with line breaks must not split into new keys
  ini.SetQuotes(true);     // keeps a value's outer spaces
  ini.SetSpaces(false);    // key=value, as the save file has always been written
}

// The parser reads a single-line value that begins with "<<<" as the start of a multi-line
// block (swallowing the keys after it) and strips one pair of outer quotes. Such a value
// is written inside one more pair of quotes, which the parser strips again, so a player
// name like "<<<X" or "\"Ann\"" reads back as typed.
std::string encodeValue(const char* value) {
  const std::string_view v(value);
  if (v.find_first_of("\r\n") != std::string_view::npos) return std::string(v);  // multi-line: kept as a block
  const bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
  if (quoted || v.substr(0, 3) == "<<<") return "\"" + std::string(v) + "\"";
  return std::string(v);
}

}  // namespace

bool IniFile::save() {
  // The file is written from a copy whose values are encoded for the parser; the loaded
  // values stay as they are, so reads after a save still see the plain text.
  CSimpleIniA out;
  configure(out);
  CSimpleIniA::TNamesDepend sections;
  impl_->ini.GetAllSections(sections);
  sections.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& section : sections) {
    CSimpleIniA::TNamesDepend keys;
    impl_->ini.GetAllKeys(section.pItem, keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    if (keys.empty()) out.SetValue(section.pItem, nullptr, nullptr);
    for (const auto& key : keys) {
      const char* value = impl_->ini.GetValue(section.pItem, key.pItem, "");
      if (out.SetValue(section.pItem, key.pItem, encodeValue(value).c_str()) < 0) return false;
    }
  }
  std::string bytes;
  if (out.Save(bytes, false) < 0) return false;  // false: no byte-order mark
  return atomicWrite(impl_->path, bytes);
}

std::string IniFile::formatNumber(double value) {
  char buffer[32];
  // Whole numbers as plain digits (1000000, not 1e+06); others in shortest round-trip form.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, end);
  }
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace engine::storage
