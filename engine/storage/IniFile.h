#pragma once
// An INI file used the way the save is used: each use loads the file, reads or writes,
// and (for writes) saves it atomically before the caller goes on. Keys may hold brackets
// and spaces ("hghScore[1]", "level 1"); values are UTF-8.
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"  // atomicWrite, readFile, makeDirs

namespace engine::storage {

class IniFile {
 public:
  /// Opens (loads) the file; a missing or unreadable file reads as empty.
  explicit IniFile(std::string path);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  /// True when `path` names an existing regular file.
  static bool exists(const std::string& path);
  /// Deletes the file; true when no file is left at `path` afterwards.
  static bool remove(const std::string& path);

  /// True when the section holds the key (whatever its value).
  bool hasKey(std::string_view section, std::string_view key) const;
  /// A number; `fallback` when the key is absent or not a number.
  double getNumber(std::string_view section, std::string_view key, double fallback) const;
  /// A text; `fallback` when absent. Invalid UTF-8 reads as `fallback`.
  std::string getText(std::string_view section, std::string_view key, std::string_view fallback) const;
  /// Numbers are written in shortest round-trip decimal form (0.31, 5, -1).
  void setNumber(std::string_view section, std::string_view key, double value);
  /// Stores a text (line breaks and outer spaces survive the round trip).
  void setText(std::string_view section, std::string_view key, std::string_view value);

  /// Writes the file atomically, every key read from it included; false when it could not be written.
  bool save();

  /// Formats a number the way setNumber stores it.
  static std::string formatNumber(double value);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::storage
