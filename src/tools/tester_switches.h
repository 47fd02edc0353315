#pragma once

/// What a tester can switch on in the debug panel for the planet and alien screens. They stand apart from the panel, so
/// that those screens need not depend on it.
struct TesterSwitches {
  /// Exploring pays at once, without its animation, and the planet panel shows the target's id.
  static inline bool PassExploreAni = false;
  /// Aliens that have not been found are shown too, with their ids and text keys.
  static inline bool ShowAllAliens = false;
};
