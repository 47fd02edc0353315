/*
 * Turns one finger's path into either a tap on a control or a drag. At landing, the draggables
 * around the hit node hear of the finger first, and the control there is claimed only if none of
 * them swallows it. A move beyond the threshold settles on one draggable and gives the control up,
 * so the lift that follows a drag taps nothing. The control's own `finger_` records the claim.
 */
#include "engine/input/press.h"

#include <algorithm>
#include <utility>

#include "engine/fault.h"
#include "engine/input/hit_test.h"
#include "engine/node.h"

namespace engine {
namespace {

// Checked again at each use, because a component may have stopped or been destroyed since the
// finger landed.
Draggable* AsDraggable(const Ref<Component>& component) {
  return component && component->IsRunning() ? dynamic_cast<Draggable*>(component.Get()) : nullptr;
}

std::vector<Ref<Component>> DraggablesAround(const Node* node) {
  std::vector<Ref<Component>> found;
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsDraggable(component.get())) found.emplace_back(component.get());
    }
  }
  return found;
}

}  // namespace

void Press::Begin(Node* hit) {
  draggables_ = DraggablesAround(hit);
  bool swallowed = false;
  for (const Ref<Component>& each : draggables_) {
    // `|=` does not short-circuit, so the outer draggables still get `OnGrab` after an inner one
    // has swallowed the finger.
    if (Draggable* draggable = AsDraggable(each)) swallowed |= draggable->OnGrab(start_);
  }
  Control* control = swallowed ? nullptr : ControlOf(hit);
  // Zero means unclaimed; a control held by one finger ignores a second.
  if (!control || !control->Interactable() || control->finger_ != 0) return;
  control_ = control;
  control->finger_ = finger_;
  control->SetPressed(true);
}

void Press::Move(Vec2 position) {
  // From (0, 0), a move to (10, 10) covers about 14.1 and starts a drag, while (0, 14) does not.
  if (!draggables_.empty() && glm::distance(position, start_) > kDragThreshold) ChooseDragged(position - start_);
  const Vec2 from = std::exchange(last_, position);
  if (Draggable* draggable = AsDraggable(dragged_)) draggable->OnDrag(from, position);
}

void Press::Update() {
  if (Control* control = PressedControl()) control->SetPressed(ControlOf(HitInterface(last_)) == control);
}

void Press::End() {
  // Asked before letting go: the look of a pressed control may have moved what is under the finger.
  Control* target = ControlOf(HitInterface(last_));
  bool tapped = target && target == PressedControl();
  const bool dragged = bool(dragged_);
  const Ref<Focusable> focused = Focusable::Focused();
  Cancel();
  if (focused && !dragged && focused.Get() != target) {
    const Node* under = HitInterface(last_);
    focused->Unfocus();
    // An alert about what was typed comes before the button that would have sent it.
    tapped = tapped && HitInterface(last_) == under;
  }
  // Asked again because `Unfocus` may have stopped or disabled the target.
  if (tapped && target->IsRunning() && target->Interactable()) Guard(*target, [&] { target->OnTap(last_); });
}

void Press::Cancel() {
  ReleaseControl();
  if (Draggable* draggable = AsDraggable(dragged_)) draggable->OnDrop();
}

Control* Press::PressedControl() const { return control_ && control_->finger_ == finger_ ? control_.Get() : nullptr; }

void Press::ReleaseControl() {
  Control* control = PressedControl();
  if (!control) return;
  control->finger_ = 0;
  control->SetPressed(false);
}

void Press::ChooseDragged(Vec2 direction) {
  const auto movesAlong = [direction](const Ref<Component>& each) {
    const Draggable* draggable = AsDraggable(each);
    return draggable && draggable->MovesAlong(direction);
  };
  const auto chosen = std::ranges::find_if(draggables_, movesAlong);
  // When none moves in this direction, the innermost takes the drag anyway. Clearing the list
  // afterwards makes the choice final.
  dragged_ = chosen != draggables_.end() ? *chosen : draggables_.front();
  draggables_.clear();
  ReleaseControl();
}

void TurnWheel(Vec2 position, Vec2 notches) {
  for (const Ref<Component>& each : DraggablesAround(HitInterface(position))) {
    if (AsDraggable(each)->OnWheel(notches)) return;
  }
}

}  // namespace engine
