#pragma once

#include <vector>

#include "engine/input/control.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  void Add(Toggle& toggle);

  /// Whether a tap may switch off the one that is on. Code always may.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

/// A switch that each tap flips.
class Toggle final : public Control {
 public:
  bool IsOn() const { return isOn_; }
  /// A change raises `onValueChanged`, after the others of the group have been switched off.
  void SetIsOn(bool on);

  Event<bool> onValueChanged;

  /// Optional: nodes that are active only while the toggle is on, or off.
  Ref<Node> shownWhenOn;
  Ref<Node> shownWhenOff;

  void OnCreate() override { ShowValue(); }

 private:
  friend class ToggleGroup;

  void OnTap(Vec2) override;
  void ShowValue();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
