#include "engine/widgets/toggle.h"

#include "engine/node.h"

namespace engine {

void ToggleGroup::Add(Toggle& toggle) {
  std::erase(toggles_, Ref<Toggle>());
  toggles_.emplace_back(toggle);
  toggle.group_ = this;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowValue();
  if (on && group_) {
    for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
      if (other && other.Get() != this) other->SetIsOn(false);
    }
  }
  // A listener of another toggle may have switched this one back, and announced that.
  if (isOn_ == on) onValueChanged(on);
}

void Toggle::OnTap(Vec2) {
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowValue() {
  if (shownWhenOn) shownWhenOn->SetActive(isOn_);
  if (shownWhenOff) shownWhenOff->SetActive(!isOn_);
}

}  // namespace engine
