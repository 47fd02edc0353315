#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// Where a sliding panel is. Its animator has one state of each name.
enum class UIAniState { NormalShow, NormalHide, MoveIn, MoveOut };

/// The name of the animator's state.
constexpr std::string_view ToString(UIAniState state) {
  constexpr std::array<std::string_view, 4> kNames = {"NormalShow", "NormalHide", "MoveIn", "MoveOut"};
  return kNames.at(static_cast<size_t>(state));
}
