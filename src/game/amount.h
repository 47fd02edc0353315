#pragma once

#include <algorithm>

/// The ceiling of balances, speeds and distances. It leaves room to add and to print them without reaching infinity,
/// which a saved game could not hold.
inline constexpr double kMaxAmount = 1e300;

/// `amount` brought into 0 to `kMaxAmount`. What is not a number counts as 0.
constexpr double Bounded(double amount) { return amount > 0 ? std::min(amount, kMaxAmount) : 0; }

/// The ceiling of levels and counts: far beyond play, and far enough from the integers' end to add them safely.
inline constexpr int kMaxCount = 100'000'000;

constexpr int BoundedCount(int count) { return std::clamp(count, 0, kMaxCount); }
