#pragma once
// A key/value map sealed with libsodium secretbox under a per-install key file (mode
// 0600). A file that cannot be opened or verified is moved aside (path + ".bad") and the
// store starts empty. Every save is atomic.
#include <map>
#include <optional>
#include <string>

namespace engine::storage {

class ProtectedStore {
 public:
  /// `path` is the sealed file; `keyPath` the key file (created on first use).
  ProtectedStore(std::string path, std::string keyPath);

  /// Loads the file; false (and the store empty) when it was missing or moved aside.
  bool load();
  bool save() const;

  std::optional<std::string> get(const std::string& key) const;
  void set(const std::string& key, const std::string& value);
  void erase(const std::string& key);
  const std::map<std::string, std::string>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

 private:
  bool loadKey(bool create) const;
  std::string path_, keyPath_;
  mutable std::string key_;
  std::map<std::string, std::string> entries_;
};

}  // namespace engine::storage
