#pragma once

/// The tester's settings. They last until the app ends.
class DebugSystem {
 public:
  /// Speeds up the ship, the buildings and the play time, but not the autosave.
  float timeMultiplier = 1;
};
