#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/geometry.h"
#include "sturdiness/trial.h"

/// Plays without understanding: taps, drags, types, presses back, goes away and sets the clock.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t salt) : driver_(driver), dice_(salt) {}

  /// Does one thing, and lets a frame of some length pass.
  void Act();

  /// Tries the back key and whatever is on the screen until the flight's menu bar can be tapped. False if it never can.
  bool FindWayBack();

 private:
  struct Spot {
    engine::Vec2 position;
    bool takesText = false;
  };

  /// Notes where the controls are: mostly those of the top layer alone, since the others are often covered.
  void LookAround();
  engine::Vec2 Anywhere();
  void Tap(engine::Vec2 position);
  void TapControl();
  void Type();
  void Drag();
  void MoveSecondFinger();
  void PassFrame();

  Driver& driver_;
  Dice dice_;
  std::vector<Spot> spots_;
  bool secondFingerDown_ = false;
};
