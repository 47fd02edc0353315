/*
 * Draws the game's repeatable numbers from one shared generator, and its secrets from libsodium,
 * which `Seed` does not touch.
 */
#include "platform/random.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>

namespace platform::random {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

void Seed(uint64_t seed) { Generator().seed(seed); }

// The distribution includes both ends, hence `max - 1`: `Range(1, 7)` gives 1 to 6. Testing `min <
// max` first also keeps the subtraction from overflowing.
int Range(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min; }

float Range(float min, float max) { return static_cast<float>(Range(double{min}, double{max})); }

// With the ends reversed the span is negative: for `Range(5.0, 1.0)` a `Value` of 0.25 gives 5 - 4
// * 0.25 = 4.
double Range(double min, double max) { return min + (max - min) * Value(); }

double Value() { return std::uniform_real_distribution()(Generator()); }

void PrepareCryptography() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("The system has no source of secure random numbers");
}

std::string SecureBytes(size_t count) {
  PrepareCryptography();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string SecureHex(size_t byteCount) {
  std::string hex;
  for (const unsigned char byte : SecureBytes(byteCount)) hex += fmt::format("{:02x}", byte);
  return hex;
}

uint32_t SecureBelow(uint32_t limit) {
  PrepareCryptography();
  return randombytes_uniform(limit);
}

}  // namespace platform::random
