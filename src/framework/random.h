#pragma once

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace Tarnwell {

/// Shuffles and draws from the game's shared source of chance. For the main thread only.
class Random {
 public:
  static std::mt19937_64& random() { return platform::random::Generator(); }

  /// A position in a list of `count` elements, which must be at least one.
  static std::size_t Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random());
  }

  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) std::swap(list[i], list[i + Index(list.size() - i)]);
  }

  /// The elements at `count` different positions, in random order. Throws std::out_of_range when there are too few.
  template <class T>
  static std::vector<T> randomeElementsFrom(std::vector<T> list, int count) {
    if (count < 0 || std::cmp_greater(count, list.size())) throw std::out_of_range("a draw does not fit its list");
    ShuffleList(list);
    list.erase(list.begin() + count, list.end());
    return list;
  }
};

}  // namespace Tarnwell
