#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace server {

/// Argon2id. Both take a tenth of a second, so they belong in `Call::Offload`.
std::string HashPassword(const std::string& password);
/// An empty `hash` matches nothing, but takes as long, so that timing does not tell which names exist.
bool PasswordMatches(const std::string& hash, const std::string& password);

/// A quick hash, for keys and tokens that are too random to be guessed.
std::string HashKey(std::string_view key);
/// Takes as long wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

/// Random capitals and digits that are hard to mistake for one another, for people to read out and type.
std::string RandomCode(int length);

/// Slows down guessing: after five failed attempts in a row, a name is refused for a minute.
class Throttle {
 public:
  /// Counts an attempt as failed until `Succeeded` says otherwise. False when it may not be made.
  bool Attempt(const std::string& name, int64_t now);
  void Succeeded(const std::string& name) { failures_.erase(name); }

  /// For attempts that count only once they have failed: `Refuses` asks, without counting, and `Failed` counts.
  bool Refuses(const std::string& name, int64_t now) const;
  void Failed(const std::string& name, int64_t now);

 private:
  struct Failures {
    int count = 0;
    int64_t forgottenAt = 0;
  };
  std::map<std::string, Failures> failures_;
  int64_t nextSweep_ = 0;
};

}  // namespace server
