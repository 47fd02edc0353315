#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"

namespace engine {

enum class Key;

/// Something that is pressed with a finger. It takes the touches on its node's rectangle and on the raycast targets
/// below it, and needs no picture of its own: its template dresses it through `onStateChanged`.
class Control : public Component {
 public:
  enum class State { Normal, Pressed, Disabled };

  /// A control that is not interactable still stops touches.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  State CurrentState() const;

  /// Also raised whenever the control starts running.
  Event<State> onStateChanged;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// A finger went down on the control and came up on it, at `position`, without dragging a list.
  virtual void OnTap(Vec2 position) = 0;

 private:
  friend class Press;

  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
  /// The one finger that may tap it. Disabling or hiding the control takes that away.
  int64_t finger_ = 0;
};

/// A component that follows a finger that moves on its node or below it. Positions are design pixels.
class Draggable {
 public:
  /// A finger has landed. Returning true keeps it from pressing a control.
  virtual bool OnGrab(Vec2 position) = 0;
  /// Of several around a finger, the innermost that moves in its direction gets the drag.
  virtual bool MovesAlong(Vec2 direction) const = 0;
  virtual void OnDrag(Vec2 from, Vec2 to) = 0;
  virtual void OnDrop() {}
  /// Returns whether it took the turn of the wheel.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~Draggable() = default;
};

/// A control that takes the keyboard. One has the focus at a time; a tap elsewhere or the back key ends that.
class Focusable : public Control {
 public:
  static Focusable* Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Unfocus();

  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnComposition(std::string_view text) = 0;

  Event<bool> onFocusChanged;

  void OnDisable() override;

 protected:
  virtual void OnFocusChanged(bool focused) = 0;
};

}  // namespace engine
