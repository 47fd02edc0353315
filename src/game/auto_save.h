#pragma once

/// Saves the game at a steady interval.
class AutoSave {
 public:
  explicit AutoSave(float periodic) : periodic(periodic) {}

  void OnUpdate(float dt);

  /// Seconds between two saves, and since the last.
  float periodic;
  float deltaTime = 0;
};
