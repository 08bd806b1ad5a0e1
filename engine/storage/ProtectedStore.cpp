/*
 * Keeps the entries in memory and moves them to and from disk as one sealed file: magic, nonce,
 * then the secretbox output. load() checks the file, decrypts it and parses the JSON inside;
 * save() goes the other way from the whole map, so set(), erase() and clear() reach the disk only
 * through a later save(). Both get the key from loadKey(), which caches it in key_. load() asks
 * for an existing key, since a new one could not open an old file, while save() may create one.
 */
#include "engine/storage/ProtectedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include <nlohmann/json.hpp>
#include <sodium.h>

#include "engine/storage/Files.h"

namespace engine::storage {

namespace {

constexpr std::string_view kMagic = "FBQ1";
// 4 bytes of magic and 24 of nonce make 28; with the 16-byte MAC that follows, the shortest
// acceptable file is 44 bytes.
constexpr std::size_t kHeaderBytes = kMagic.size() + crypto_secretbox_NONCEBYTES;

bool sodiumReady() {
  static std::once_flag once;
  static bool ready = false;
  // sodium_init() returns 0 at first, 1 when already initialised and -1 on failure. The result is
  // kept, so a failure is not retried.
  std::call_once(once, [] { ready = sodium_init() >= 0; });
  return ready;
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// rename() replaces an earlier ".bad" file, so just the latest rejected one is kept.
void moveAside(const std::string& path) { std::rename(path.c_str(), (path + ".bad").c_str()); }

// A fresh key. atomicWrite's temporary file is created with mode 0600, so no other user
// can ever read the key, and a crash never leaves a short key behind.
bool createKey(const std::string& keyPath, std::string& key) {
  key.assign(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(key.data(), key.size());
  const bool ok = atomicWrite(keyPath, key) && ::chmod(keyPath.c_str(), 0600) == 0;
  // loadKey() accepts a cached key by its length alone. A key that did not reach the disk must be
  // emptied here, or a later save would seal data under a key lost at exit.
  if (!ok) {
    sodium_memzero(key.data(), key.size());
    key.clear();
  }
  return ok;
}

bool decodeEntries(const std::string& plain, std::map<std::string, std::string>& out) {
  const auto json = nlohmann::json::parse(plain, nullptr, false);
  // Malformed text parses to a discarded value, which is no object either. A non-string value
  // further on can leave `out` half filled; load() clears it.
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) return false;
    out[key] = value.get<std::string>();
  }
  return true;
}

}  // namespace

ProtectedStore::ProtectedStore(std::string path, std::string keyPath)
    : path_(std::move(path)), keyPath_(std::move(keyPath)) {}

bool ProtectedStore::loadKey(bool create) const {
  if (key_.size() == crypto_secretbox_KEYBYTES) return true;
  key_.clear();
  struct stat st {};
  // lstat() does not follow links, so a symbolic link fails S_ISREG below and counts as unusable.
  if (::lstat(keyPath_.c_str(), &st) == 0) {
    // A key readable by others is tightened rather than thrown away: that would lose the data.
    if (S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) ::chmod(keyPath_.c_str(), 0600);
    if (S_ISREG(st.st_mode) && readFile(keyPath_, key_, crypto_secretbox_KEYBYTES) &&
        key_.size() == crypto_secretbox_KEYBYTES)
      return true;
    key_.clear();
    if (!create) return false;
    moveAside(keyPath_);  // unusable (wrong size or not a file): keep it for inspection, start a new one
  } else if (!create) {
    return false;
  }
  return createKey(keyPath_, key_);
}

bool ProtectedStore::load() {
  entries_.clear();
  if (!fileExists(path_)) return false;  // nothing saved yet: nothing to move aside
  if (!sodiumReady()) return false;      // our failure, not the file's: leave it in place
  std::string sealed;
  // The length test must pass before the sizes below are computed: for a 40-byte file, 12 cipher
  // bytes less the 16-byte MAC would wrap round to a huge size.
  bool ok = readFile(path_, sealed) && loadKey(false) && sealed.size() >= kHeaderBytes + crypto_secretbox_MACBYTES &&
            sealed.compare(0, kMagic.size(), kMagic) == 0;
  if (ok) {
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kMagic.size());
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.data() + kHeaderBytes);
    const std::size_t cipherBytes = sealed.size() - kHeaderBytes;
    std::string plain(cipherBytes - crypto_secretbox_MACBYTES, '\0');
    ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher, cipherBytes, nonce,
                                    reinterpret_cast<const unsigned char*>(key_.data())) == 0 &&
         decodeEntries(plain, entries_);
    sodium_memzero(plain.data(), plain.size());
  }
  if (!ok) {
    entries_.clear();
    moveAside(path_);
  }
  return ok;
}

bool ProtectedStore::save() const {
  if (!sodiumReady() || !loadKey(true)) return false;
  // With the replace handler, invalid UTF-8 in an entry becomes U+FFFD; the default handler would
  // throw out of save().
  std::string plain = nlohmann::json(entries_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string sealed(kHeaderBytes + crypto_secretbox_MACBYTES + plain.size(), '\0');
  sealed.replace(0, kMagic.size(), kMagic);
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
  // A nonce must not repeat under one key, so each save draws a new one and stores it in the
  // header for load().
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data() + kHeaderBytes),
                        reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                        reinterpret_cast<const unsigned char*>(key_.data()));
  sodium_memzero(plain.data(), plain.size());
  return atomicWrite(path_, sealed);
}

std::optional<std::string> ProtectedStore::get(const std::string& key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void ProtectedStore::set(const std::string& key, const std::string& value) { entries_[key] = value; }

void ProtectedStore::erase(const std::string& key) { entries_.erase(key); }

}  // namespace engine::storage
