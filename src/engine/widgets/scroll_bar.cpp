/*
 * Turns drags on a track into a value from 0 to 1 and shows that value by moving the handle's
 * anchors. When the bar follows a view, a drag moves the view, and the bar takes its new value
 * from the view's `onMoved`.
 */
#include "engine/widgets/scroll_bar.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr float kLeastHandleShare = 0.08f;

/// Also turns what is not a number into 0.
float Saturate(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace

ScrollBar::ScrollBar(Node& handle, Direction direction)
    : handle_(handle), axis_(direction == Direction::LeftToRight ? 0 : 1) {
  PlaceHandle();
}

void ScrollBar::SetValue(float value) {
  value = Saturate(value);
  if (value == value_) return;
  value_ = value;
  PlaceHandle();
  onValueChanged(value);
}

void ScrollBar::SetHandleShare(float share) {
  handleShare_ = Saturate(share);
  PlaceHandle();
}

void ScrollBar::Follow(ScrollView& view) {
  view_ = view;
  view.onMoved.Add(*this, [this] { MatchView(); });
  MatchView();
}

bool ScrollBar::OnGrab(Vec2 position) {
  if (!interactable) return false;
  // The handle starts at `value_ * (1 - handleShare_)`. With value 0.5 and share 0.2 that is 0.4,
  // so a touch at 0.45 grips it at 0.05. A touch at 0.9 misses, and the handle is centred on it as
  // far as the track allows.
  grip_ = ShareAt(position) - value_ * (1 - handleShare_);
  if (grip_ < 0 || grip_ > handleShare_) {
    grip_ = handleShare_ / 2;
    OnDrag(position, position);
  }
  return true;
}

void ScrollBar::OnDrag(Vec2, Vec2 to) {
  // A handle that fills the track has no way to go, and the division would be by zero.
  if (handleShare_ < 1) Steer(Saturate((ShareAt(to) - grip_) / (1 - handleShare_)));
}

void ScrollBar::MatchView() {
  const float range = view_->Range()[axis_];
  node().SetOpacity(range > 0 ? 1 : 0);
  if (range <= 0) return;
  // A content of 1000 with a range of 750 gives a handle share of 0.25.
  SetHandleShare(std::max(1 - range / view_->Content().Size()[axis_], kLeastHandleShare));
  SetValue(axis_ == 0 ? view_->HorizontalNormalizedPosition() : view_->VerticalNormalizedPosition());
}

void ScrollBar::Steer(float value) {
  if (!view_) return SetValue(value);
  if (axis_ == 0) return view_->SetHorizontalNormalizedPosition(value);
  view_->SetVerticalNormalizedPosition(value);
}

void ScrollBar::PlaceHandle() {
  // Without a share, the anchors meet in one point and the handle keeps its own size.
  Vec2 min = handleShare_ > 0 ? Vec2(0, 0) : anchor::kCenter;
  Vec2 max = handleShare_ > 0 ? Vec2(1, 1) : anchor::kCenter;
  min[axis_] = value_ * (1 - handleShare_);
  max[axis_] = min[axis_] + handleShare_;
  handle_->SetAnchors(min, max);
}

float ScrollBar::ShareAt(Vec2 position) const {
  const Rect track = node().WorldRect();
  // Points beyond the track give results outside 0 to 1, which `OnDrag` limits.
  return (position - track.min)[axis_] / std::max(track.Size()[axis_], 1.0f);
}

}  // namespace engine
