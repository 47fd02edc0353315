#pragma once

#include <cstdint>
#include <random>
#include <string>

/// Chance in the game. One source for the main thread, which a seed makes repeatable.
namespace platform::random {

void Seed(uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

/// Between `min` and `max`, in either order.
float Range(float min, float max);
double Range(double min, double max);

/// From 0 up to but not including 1.
double Value();

/// The source itself, for `std::shuffle` and the like.
std::mt19937_64& Generator();

/// Readies libsodium; call it before using that library directly. Any thread may call it, any number of times.
void PrepareCryptography();

/// Unpredictable whatever the seed, and safe on any thread: for tokens, passwords and identifiers.
std::string SecureBytes(size_t count);
/// `byteCount` secure bytes as lower-case hexadecimal digits.
std::string SecureHex(size_t byteCount);
/// From 0 up to but not including `limit`.
uint32_t SecureBelow(uint32_t limit);

}  // namespace platform::random
