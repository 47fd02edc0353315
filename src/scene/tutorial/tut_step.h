#pragma once

#include <string_view>

/// The tutorial's lessons, in the order in which they are taught.
enum class TutStep {
  TUT_LAUNCH = 1,
  TUT_TAPTAP,
  TUT_FIRST_UPGRADE,
  TUT_FIRST_ENGINE,
  TUT_FIRST_ASTEROID,
  TUT_FIRST_BLACKHOLE,
  TUT_FIRST_BUILDING,
  TUT_FIRST_RESEARCH,
  TUT_FIRST_PRESTIGE,
  TUT_FINISH,
};

/// Where an arrow points.
enum class TutArrowDirection { Up, Down, Left, Right };

/// The member's name, which is also the key of the lesson's text and the tip dialog's state for it.
constexpr std::string_view NameOf(TutStep step) {
  constexpr std::string_view kNames[] = {
      "TUT_LAUNCH",          "TUT_TAPTAP",         "TUT_FIRST_UPGRADE",  "TUT_FIRST_ENGINE",   "TUT_FIRST_ASTEROID",
      "TUT_FIRST_BLACKHOLE", "TUT_FIRST_BUILDING", "TUT_FIRST_RESEARCH", "TUT_FIRST_PRESTIGE", "TUT_FINISH"};
  return kNames[int(step) - int(TutStep::TUT_LAUNCH)];
}

/// The member's name, which is also the arrow's state for it.
constexpr std::string_view NameOf(TutArrowDirection direction) {
  constexpr std::string_view kNames[] = {"Up", "Down", "Left", "Right"};
  return kNames[int(direction)];
}
