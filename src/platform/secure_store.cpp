/*
 * Stores a secret in the user's keyring or, when that refuses it or the game runs on a substitute
 * desktop, in an encrypted file. `Get`, `Set` and `Delete` build a short-lived entry for each
 * place and decide between them. The order in which they visit the two places matters, because a
 * file hides the keyring's value for the same key.
 */
#include "platform/secure_store.h"

#include <libsecret/secret.h>
#include <sodium.h>

#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"

namespace platform::secure_store {
namespace {

namespace fs = std::filesystem;

bool OnUserDesktop() { return &CurrentDesktop() == &UserDesktop(); }

/// One secret in the user's keyring. It is filed under the data folder's identifier, so it follows a folder that moves.
class KeyringEntry {
 public:
  explicit KeyringEntry(std::string_view key) : key_(key) {}

  std::optional<std::string> Read() const {
    // No error pointer is passed, so a missing entry and a keyring that does not answer both come
    // back as null. The null at the end closes the list of attributes, which must match those in
    // `Write` and `Delete`.
    gchar* stored = secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", folder_.c_str(), "key",
                                                key_.c_str(), nullptr);
    if (!stored) return std::nullopt;
    std::string value = stored;
    secret_password_free(stored);
    return value;
  }

  bool Write(const std::string& value) const {
    const std::string label = "Orvalis: " + key_;
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                      nullptr, "folder", folder_.c_str(), "key", key_.c_str(), nullptr);
  }

  void Delete() const {
    secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", folder_.c_str(), "key", key_.c_str(), nullptr);
  }

 private:
  static constexpr SecretSchema kSchema = {
      "org.orvalis.Secret",
      SECRET_SCHEMA_NONE,
      {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

  std::string folder_ = device::UniqueIdentifier();
  std::string key_;
};

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// One secret in an encrypted file: a nonce, then the sealed value.
class FileEntry {
 public:
  explicit FileEntry(std::string_view key) {
    std::string name;
    // Hexadecimal names keep any key usable as a file name and different keys apart: "a/b" becomes
    // `612f62.bin`, with no path separator in it.
    for (const unsigned char byte : key) name += fmt::format("{:02x}", byte);
    file_ = DataFolder() / "secrets" / (name + ".bin");
    random::PrepareCryptography();
  }

  std::optional<std::string> Read() const {
    auto sealed = ReadFile(file_);
    if (!sealed) return std::nullopt;
    auto key = ReadKey();
    // Nonce and tag take 24 + 16 bytes, so a 10-byte value makes a 50-byte file. Without this
    // check the subtraction below would wrap around for a shorter one.
    if (key && sealed->size() >= kNonceSize + kTagSize) {
      std::string value(sealed->size() - kNonceSize - kTagSize, '\0');
      const int result = crypto_secretbox_open_easy(Bytes(value), Bytes(*sealed) + kNonceSize,
                                                    sealed->size() - kNonceSize, Bytes(*sealed), Bytes(*key));
      if (result == 0) return value;
    }
    log::Warning("The secret in {} cannot be read with the key in {}", file_.string(), KeyFile().string());
    return std::nullopt;
  }

  bool Write(std::string value) const {
    auto key = ReadKey();
    if (!key) {
      key = random::SecureBytes(crypto_secretbox_KEYBYTES);
      // The key must be on the disk before anything is sealed with it, or the file could not be
      // opened later. A key file of the wrong length is replaced here too, after which secrets
      // sealed with an earlier key no longer open.
      if (!WriteFile(KeyFile(), *key)) return false;
    }
    // All entries share one key, so each write needs a fresh nonce. The `resize` keeps it at the
    // front, where `Read` looks for it.
    std::string sealed = random::SecureBytes(kNonceSize);
    sealed.resize(kNonceSize + kTagSize + value.size());
    crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(value), value.size(), Bytes(sealed), Bytes(*key));
    return WriteFile(file_, sealed);
  }

  void Delete() const {
    std::error_code error;
    // A file that does not exist is no error here, so `Set` and `Delete` may call this without
    // checking.
    fs::remove(file_, error);
    if (error) log::Error("Cannot delete {}: {}", file_.string(), error.message());
  }

 private:
  static constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
  static constexpr size_t kTagSize = crypto_secretbox_MACBYTES;

  // A scripted game must leave nothing outside its data folder.
  static fs::path KeyFile() {
    return (OnUserDesktop() ? fs::path(g_get_user_config_dir()) / "orvalis" : DataFolder()) / "secrets.key";
  }

  static std::optional<std::string> ReadKey() {
    auto key = ReadFile(KeyFile());
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
  }

  fs::path file_;
};

}  // namespace

// A file exists only when the keyring did not take the latest value, so it comes first.
std::optional<std::string> Get(std::string_view key) {
  if (auto value = FileEntry(key).Read()) return value;
  return OnUserDesktop() ? KeyringEntry(key).Read() : std::nullopt;
}

bool Set(std::string_view key, std::string_view value) {
  if (!OnUserDesktop() || !KeyringEntry(key).Write(std::string(value))) return FileEntry(key).Write(std::string(value));
  // An older file would otherwise go on hiding the value that the keyring has just taken.
  FileEntry(key).Delete();
  return true;
}

void Delete(std::string_view key) {
  FileEntry(key).Delete();
  // Both places are cleared, because the keyring may still hold an older value that would show
  // again once the file is gone.
  if (OnUserDesktop()) KeyringEntry(key).Delete();
}

}  // namespace platform::secure_store
