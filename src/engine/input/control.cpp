/*
 * Keeps the pressed and enabled state of controls, and the one keyboard focus that they share.
 */
#include "engine/input/control.h"

namespace engine {
namespace {

Ref<Focusable> focused;

}  // namespace

void Control::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  pressed_ = false;
  finger_ = 0;
  onStateChanged(CurrentState());
}

Control::State Control::CurrentState() const {
  if (!interactable_) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Control::OnEnable() { onStateChanged(CurrentState()); }

void Control::OnDisable() {
  // Raises no event; OnEnable announces the state when the control runs again.
  pressed_ = false;
  finger_ = 0;
}

void Control::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  onStateChanged(CurrentState());
}

Focusable* Focusable::Focused() { return focused.Get(); }

void Focusable::Focus() {
  if (IsFocused() || !IsRunning() || !Interactable()) return;
  // The old holder is told of its loss before the new one is told of its gain.
  if (focused) focused->Unfocus();
  focused = this;
  OnFocusChanged(true);
  onFocusChanged(true);
}

void Focusable::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before the notices, so listeners already see the focus gone and a nested Unfocus
  // returns at once.
  focused = nullptr;
  OnFocusChanged(false);
  onFocusChanged(false);
}

void Focusable::OnDisable() {
  Control::OnDisable();
  Unfocus();
}

}  // namespace engine
