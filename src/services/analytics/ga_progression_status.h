#pragma once

#include <string_view>

/// The stage of something that the player starts and then completes or fails.
enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

constexpr std::string_view ToString(GAProgressionStatus status) {
  constexpr std::string_view kNames[] = {"Undefined", "Start", "Complete", "Fail"};
  return kNames[static_cast<int>(status)];
}

constexpr GAProgressionStatus CompleteOrFail(bool success) {
  return success ? GAProgressionStatus::Complete : GAProgressionStatus::Fail;
}
