#pragma once

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

#include "platform/number_text.h"

/// A setting of a run, from the environment.
inline int64_t RunSetting(const char* variable, int64_t fallback) {
  const char* text = std::getenv(variable);
  return text ? platform::ParseInt64(text).value_or(fallback) : fallback;
}

inline uint64_t RunSeed() { return RunSetting("ORVALIS_SEED", 1); }

/// Seeded choices that are the same with every standard library, and apart from the game's own.
class Dice {
 public:
  explicit Dice(uint64_t salt = 0) : generator_(RunSeed() * 1'000'003 + salt) {}

  size_t Below(size_t count) { return generator_() % count; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  float Between(float least, float most) { return least + (most - least) * float(Below(10'000)) / 10'000; }
  const auto& Pick(const auto& items) { return *std::next(std::begin(items), Below(std::size(items))); }

 private:
  std::mt19937_64 generator_;
};

/// Counts the rounds of a test: its usual few, or ORVALIS_ROUNDS, and for no longer than ORVALIS_SECONDS if that is
/// set.
class Rounds {
 public:
  explicit Rounds(int64_t usual) : wanted_(RunSetting("ORVALIS_ROUNDS", usual)) {}
  ~Rounds() { fmt::print("{} rounds with seed {}\n", begun_, RunSeed()); }

  bool Next() {
    if (begun_ >= wanted_ || (limit_.count() > 0 && Clock::now() - start_ > limit_)) return false;
    ++begun_;
    return true;
  }

  int64_t Number() const { return begun_; }

 private:
  using Clock = std::chrono::steady_clock;

  const int64_t wanted_;
  const std::chrono::seconds limit_{RunSetting("ORVALIS_SECONDS", 0)};
  const Clock::time_point start_ = Clock::now();
  int64_t begun_ = 0;
};
