#pragma once

#include <vector>

#include "engine/input/control.h"

namespace engine {

/// What one finger does to the interface: it presses a control until it moves far enough to drag something instead.
class Press {
 public:
  /// A finger that moves less than this is standing still.
  static constexpr float kDragThreshold = 14;

  Press(int64_t finger, Vec2 position) : finger_(finger), start_(position), last_(position) {}

  /// `hit` is the node that the finger landed on, if any.
  void Begin(Node* hit);
  void Move(Vec2 position);
  /// Once a frame: the control looks pressed only while the finger is on it.
  void Update();
  /// Lets go, and taps the control if the finger is still on it.
  void End();
  void Cancel();

 private:
  /// The control, for as long as this finger may tap it.
  Control* PressedControl() const;
  void ReleaseControl();
  void ChooseDragged(Vec2 direction);

  int64_t finger_;
  Vec2 start_;
  Vec2 last_;
  Ref<Control> control_;
  /// Innermost first, until one of them is chosen.
  std::vector<Ref<Component>> draggables_;
  Ref<Component> dragged_;
};

/// Gives a turn of the wheel to the innermost scroll view under `position` that can use it.
void TurnWheel(Vec2 position, Vec2 notches);

}  // namespace engine
