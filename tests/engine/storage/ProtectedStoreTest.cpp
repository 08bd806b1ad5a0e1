// The protected settings file: sealed round trips, the per-install key file, and every
// way a file can fail to verify (moved aside as .bad, the store starting empty).
#include <gtest/gtest.h>

#include <sodium.h>
#include <sys/stat.h>

#include <functional>

#include "TempDir.h"
#include "engine/storage/Files.h"
#include "engine/storage/ProtectedStore.h"

namespace {

using engine::storage::ProtectedStore;
using storagetest::slurp;
using storagetest::spit;
using storagetest::TempDir;

// open() hands out a store that has read nothing yet: a test that wants the saved entries must
// call load(). The key file is created by the first save and used again by later ones, so several
// stores on the same two paths can read each other's files.
class Store : public ::testing::Test {
 protected:
  std::string data() const { return dir_.file("quorvex.dat"); }
  std::string key() const { return dir_.file("quorvex.key"); }
  ProtectedStore open() const { return ProtectedStore(data(), key()); }

  // Saves a store holding two entries and returns the sealed bytes.
  std::string saveSample() {
    ProtectedStore store = open();
    store.set("playerNickname", "Анон");
    store.set("Ann", "12345");
    EXPECT_TRUE(store.save());
    return slurp(data());
  }

  // Seals `plain` under the install's key in the file's own layout (magic, nonce, box).
  std::string sealWithInstallKey(const std::string& plain) const {
    // Reads the key that a save has put on disk, so saveSample() must have run first; libsodium
    // gets a bare pointer without a length and would read past a shorter string.
    const std::string k = slurp(key());
    std::string out = "FBQ1" + std::string(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(out.data() + 4, crypto_secretbox_NONCEBYTES);
    // The box is a 16-byte tag followed by as many bytes as the input has. Sealing the 9 bytes of
    // {"a":"b"} thus gives a file of 4 + 24 + 16 + 9 = 53 bytes.
    std::string box(plain.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(box.data()),
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                          reinterpret_cast<const unsigned char*>(out.data() + 4),
                          reinterpret_cast<const unsigned char*>(k.data()));
    return out + box;
  }

  TempDir dir_;
};

TEST_F(Store, RoundTripsEntries) {
  saveSample();
  ProtectedStore store = open();
  ASSERT_TRUE(store.load());
  EXPECT_EQ(store.get("playerNickname"), "Анон");
  EXPECT_EQ(store.get("Ann"), "12345");
  EXPECT_FALSE(store.get("Bob").has_value());
  EXPECT_EQ(store.entries().size(), 2u);
}

TEST_F(Store, EraseAndClearReachTheFile) {
  saveSample();
  {
    ProtectedStore store = open();
    ASSERT_TRUE(store.load());
    // Erasing works on what load() brought in. Without that load, the save would write a file that
    // lacks the nickname as well.
    store.erase("Ann");
    ASSERT_TRUE(store.save());
  }
  ProtectedStore store = open();
  ASSERT_TRUE(store.load());
  EXPECT_FALSE(store.get("Ann").has_value());
  EXPECT_EQ(store.get("playerNickname"), "Анон");
}

TEST_F(Store, FileIsSealedAndKeyIsPrivate) {
  const std::string sealed = saveSample();
  EXPECT_EQ(sealed.find("12345"), std::string::npos);
  EXPECT_EQ(sealed.find("playerNickname"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(key().c_str(), &st), 0);
  // The mask keeps just the permission bits, since st_mode also carries the file type. The data
  // file below is checked for group and others alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, static_cast<off_t>(crypto_secretbox_KEYBYTES));
  ASSERT_EQ(::stat(data().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(Store, EachSaveUsesAFreshNonce) {
  const std::string first = saveSample();
  const std::string second = saveSample();
  // Both saves seal the same entries under the same key, so a repeated nonce would give identical
  // bytes.
  EXPECT_NE(first, second);
}

TEST_F(Store, KeyReadableByOthersIsTightenedAndStillOpens) {
  saveSample();
  ::chmod(key().c_str(), 0644);
  ProtectedStore store = open();
  // load() both accepts the key and brings its mode from 0644 back to 0600.
  EXPECT_TRUE(store.load());
  struct stat st {};
  ::stat(key().c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Store, MissingFileIsEmptyAndNothingMovesAside) {
  ProtectedStore store = open();
  EXPECT_FALSE(store.load());
  EXPECT_TRUE(store.entries().empty());
  // An empty listing also shows that load() alone creates no key file.
  EXPECT_TRUE(dir_.names().empty());
}

struct Damage {
  const char* name;
  // Turns the sealed file into what is left on disk; may touch the key file too.
  std::function<void(const std::string& sealed, const std::string& dataPath, const std::string& keyPath)> apply;
};

class DamagedStore : public Store, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndStartsEmpty) {
  const std::string sealed = saveSample();
  GetParam().apply(sealed, data(), key());
  // Taken after the damage, since these exact bytes must turn up again in the .bad file. In the
  // key cases they are still the intact sealed file.
  const std::string damaged = slurp(data());
  {
    ProtectedStore store = open();
    EXPECT_FALSE(store.load());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.get("Ann").has_value());
  }
  EXPECT_NE(::access(data().c_str(), F_OK), 0);
  EXPECT_EQ(slurp(data() + ".bad"), damaged);
  // The store carries on: a new save opens again.
  ProtectedStore store = open();
  // In the key cases this also shows that a lost or unusable key does not block the next save: the
  // key used here must be on disk for the second store to open the file.
  store.set("k", "v");
  ASSERT_TRUE(store.save());
  ProtectedStore again = open();
  EXPECT_TRUE(again.load());
  EXPECT_EQ(again.get("k"), "v");
}

void flipByte(const std::string& sealed, const std::string& path, std::size_t at) {
  std::string bytes = sealed;
  // XOR with 1 changes the byte whatever it was, so the damage cannot turn out to be a no-op.
  bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
  spit(path, bytes);
}

// The offsets follow the layout: magic at 0 to 3, nonce at 4 to 27, tag from 28. Byte 6 is
// therefore in the nonce, 4 + 24 = 28 is the first tag byte, and a file of 20 bytes ends inside
// the nonce.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStore,
    ::testing::Values(
        Damage{"LastByteFlipped", [](auto& s, auto& d, auto&) { flipByte(s, d, s.size() - 1); }},
        Damage{"NonceFlipped", [](auto& s, auto& d, auto&) { flipByte(s, d, 6); }},
        Damage{"MacFlipped", [](auto& s, auto& d, auto&) { flipByte(s, d, 4 + crypto_secretbox_NONCEBYTES); }},
        Damage{"MagicChanged", [](auto& s, auto& d, auto&) { flipByte(s, d, 0); }},
        Damage{"Truncated", [](auto& s, auto& d, auto&) { spit(d, s.substr(0, s.size() - 3)); }},
        Damage{"HeaderOnly", [](auto& s, auto& d, auto&) { spit(d, s.substr(0, 20)); }},
        Damage{"Extended", [](auto& s, auto& d, auto&) { spit(d, s + "x"); }},
        Damage{"Empty", [](auto&, auto& d, auto&) { spit(d, ""); }},
        Damage{"PlainJson", [](auto&, auto& d, auto&) { spit(d, "{\"Ann\":\"1\"}"); }},
        Damage{"Huge", [](auto& s, auto& d, auto&) { spit(d, s + std::string(5u << 20, '\0')); }},
        Damage{"KeyLost", [](auto&, auto&, auto& k) { ::unlink(k.c_str()); }},
        Damage{"KeyReplaced",
               [](auto&, auto&, auto& k) {
                 ::unlink(k.c_str());
                 // This key has the right length, so a size check does not catch it and the
                 // failure must come from the tag.
                 spit(k, std::string(crypto_secretbox_KEYBYTES, 'k'));
               }},
        Damage{"KeyWrongSize", [](auto&, auto&, auto& k) { spit(k, "short"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A box that verifies but does not hold a map of texts is no settings file either.
class WrongContent : public Store, public ::testing::WithParamInterface<std::string> {};

TEST_P(WrongContent, IsMovedAside) {
  saveSample();
  // The seal is genuine, so only the check of the decrypted text can refuse the file.
  spit(data(), sealWithInstallKey(GetParam()));
  ProtectedStore store = open();
  EXPECT_FALSE(store.load());
  EXPECT_TRUE(store.entries().empty());
  EXPECT_EQ(::access((data() + ".bad").c_str(), F_OK), 0);
}

// A valid map followed by more text is refused too, so parsing must account for the whole input; a
// number or null is no valid value.
INSTANTIATE_TEST_SUITE_P(Plaintexts, WrongContent,
                         ::testing::Values("", "not json", "[\"a\",\"b\"]", "{\"a\":1}", "{\"a\":null}", "\"text\"",
                                           "{\"a\":\"b\"} trailing"));

TEST_F(Store, SealedByTheTestHelperOpens) {
  saveSample();
  spit(data(), sealWithInstallKey("{\"a\":\"b\"}"));
  ProtectedStore store = open();
  ASSERT_TRUE(store.load());  // the helper above builds real files: the failures are the content's
  EXPECT_EQ(store.get("a"), "b");
}

TEST_F(Store, FailedSaveLeavesThePreviousFile) {
  const std::string before = saveSample();
  engine::storage::setWriteFaultHook([](engine::storage::WriteStep step) {
    return step == engine::storage::WriteStep::Rename;
  });
  ProtectedStore store = open();
  ASSERT_TRUE(store.load());
  store.set("Ann", "999");
  // The fault hits the replacement of the file, so the old bytes stay readable under their name,
  // and the listing below shows that no temporary remains.
  EXPECT_FALSE(store.save());
  engine::storage::setWriteFaultHook(nullptr);
  EXPECT_EQ(slurp(data()), before);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"quorvex.dat", "quorvex.key"}));
}

}  // namespace
