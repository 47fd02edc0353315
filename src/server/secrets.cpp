/*
 * Hashes passwords and keys through libsodium, compares secrets, draws codes and limits guessing.
 * The hashing functions start libsodium before they use it, and two secrets are compared by way of
 * their key hashes. `Throttle` keeps its counts in memory by name, takes the time from its caller
 * and has no lock of its own.
 */
#include "server/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "platform/random.h"
#include "server/rules.h"

namespace server {
namespace {

constexpr int kMaxFailures = 5;

// The static is set once, even if several threads arrive together, and after a failed start each
// later call throws too.
void StartSodium() {
  static const int result = sodium_init();
  if (result < 0) throw std::runtime_error("libsodium could not start");
}

}  // namespace

std::string HashPassword(const std::string& password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("Out of memory while hashing a password");
  }
  return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  StartSodium();
  if (!hash.empty()) return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  HashPassword(password);
  return false;
}

std::string HashKey(std::string_view key) {
  StartSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr,
                     0);
  std::array<char, 2 * crypto_generichash_BYTES + 1> hex;
  return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

// Hashing first gives both sides the same length, which `sodium_memcmp` needs, whatever the
// lengths of `a` and `b`.
bool SameSecret(std::string_view a, std::string_view b) {
  const std::string hashOfA = HashKey(a);
  return sodium_memcmp(hashOfA.data(), HashKey(b).data(), hashOfA.size()) == 0;
}

std::string RandomCode(int length) {
  static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string code;
  for (int i = 0; i < length; ++i) code += kAlphabet[platform::random::SecureBelow(kAlphabet.size())];
  return code;
}

bool Throttle::Attempt(const std::string& name, int64_t now) {
  if (Refuses(name, now)) return false;
  Failed(name, now);
  return true;
}

bool Throttle::Refuses(const std::string& name, int64_t now) const {
  const auto found = failures_.find(name);
  return found != failures_.end() && now < found->second.forgottenAt && found->second.count >= kMaxFailures;
}

// Each failure restarts the minute: after failures at 0, 1, 2, 3 and 4 seconds, the name is
// refused until 64 seconds. `Attempt` counts nothing while it refuses, so asking again does not
// prolong the wait.
void Throttle::Failed(const std::string& name, int64_t now) {
  if (now >= nextSweep_) {
    std::erase_if(failures_, [now](const auto& entry) { return now >= entry.second.forgottenAt; });
    nextSweep_ = now + kMinuteMs;
  }
  Failures& failures = failures_[name];
  // The sweep runs at most once a minute, so an expired entry can still be here and has to start
  // again from zero.
  if (now >= failures.forgottenAt) failures.count = 0;
  failures = {failures.count + 1, now + kMinuteMs};
}

}  // namespace server
