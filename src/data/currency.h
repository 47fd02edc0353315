#pragma once

#include <array>
#include <string_view>

/// Gems, Coins and Science.
enum class Currency { HC = 0, SC = 1, Science = 2 };

/// The currencies as tables write them, by value.
inline constexpr std::array<std::string_view, 3> kCurrencyNames = {"HC", "SC", "Science"};
