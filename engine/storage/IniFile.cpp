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
  impl_->ini.SetUnicode(true);
  impl_->ini.SetMultiLine(true);  // a value with line breaks must not split into new keys
  impl_->ini.SetQuotes(true);     // keeps a value's outer spaces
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

bool IniFile::save() {
  std::string bytes;
  if (impl_->ini.Save(bytes, false) < 0) return false;
  return atomicWrite(impl_->path, bytes);
}

std::string IniFile::formatNumber(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace engine::storage
