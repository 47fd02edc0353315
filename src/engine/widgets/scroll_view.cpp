/*
 * Slides a content node behind a masked view. A drag moves the content at once and also adds up
 * the distance, which Update turns into a velocity; after the drop, Coast spends that velocity and
 * springs the content back from past an end. Wheel turns collect in wheelTravel_ instead, and
 * Update pays them out over several frames. Range and Clamped rest on the sizes that Arrange sets,
 * so the setters flush the layout before they read them.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/drawing/draw_order.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr float kWheelPixelsPerNotch = 120;
/// Rates of exponential approach, per second.
constexpr float kWheelRate = 20;
constexpr float kVelocitySmoothingRate = 25;
constexpr float kFrictionRate = 2.2f;
constexpr float kOvershootBrakingRate = 30;
constexpr float kSpringRate = 12;
/// Past an end, the content follows the finger ever less: half as fast at this distance.
constexpr float kHalfResistancePixels = 40;
/// Pixels a second.
constexpr float kRestingSpeed = 10;
constexpr float kTopSpeed = 6000;
constexpr float kSpeedThatSwallowsATouch = 150;
constexpr float kRestingDistance = 0.5f;

// The share of the remaining way to cover in that time. Two frames of 10 ms leave as much as one
// of 20 ms, so the frame rate does not change the motion.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Scrolling counts right and down, against the motion of the content.
Vec2 AsScroll(Vec2 motion) { return {-motion.x, motion.y}; }

}  // namespace

ScrollView& ScrollView::AddTo(Node& node, Axes axes, std::string contentName) {
  node.Add<RectMask>();
  return node.Add<ScrollView>(node.AddChild(std::move(contentName)), axes);
}

ScrollView::ScrollView(Node& content, Axes axes)
    : content_(content), axes_(axes != Axes::Vertical, axes != Axes::Horizontal) {
  content.Pin(anchor::kTopLeft);
}

Vec2 ScrollView::Range() const { return glm::max(content_->Size() - viewSize_, 0.0f) * axes_; }

void ScrollView::ScrollTo(Vec2 scrolled) {
  Flush();
  velocity_ = wheelTravel_ = {0, 0};
  Show(Clamped(scrolled));
}

float ScrollView::VerticalNormalizedPosition() const { return Range().y > 0 ? 1 - scrolled_.y / Range().y : 1; }

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // Range() below is read before ScrollTo reaches its own Flush. With a range of 300, position
  // 0.25 scrolls to 225.
  Flush();
  ScrollTo({scrolled_.x, (1 - position) * Range().y});
}

float ScrollView::HorizontalNormalizedPosition() const { return Range().x > 0 ? scrolled_.x / Range().x : 0; }

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  Flush();
  ScrollTo({position * Range().x, scrolled_.y});
}

void ScrollView::ScrollIntoView(const Node& target) {
  Flush();
  const Rect box = content_->LocalToWorld().Inverse().Apply(target.WorldRect());
  const Vec2 showsItsStart(box.min.x, -box.max.y);
  const Vec2 showsItsEnd = showsItsStart + box.Size() - viewSize_;
  // In a view 200 high, a target from 250 to 300 gives a start of 250 and an end of 100: from 0
  // the content goes to 100, and at 150 it stays. A target larger than the view swaps the two,
  // hence the min and max.
  ScrollTo(glm::clamp(scrolled_, glm::min(showsItsStart, showsItsEnd), glm::max(showsItsStart, showsItsEnd)));
}

void ScrollView::Update() {
  const float seconds = float(time::UnscaledDelta());
  if (seconds <= 0) return;
  if (dragging_) {
    // A frame without drag events counts as speed 0, so a finger that rests before it lifts lets
    // the velocity fade.
    const Vec2 speed = glm::clamp(std::exchange(draggedThisFrame_, {0, 0}) / seconds, -kTopSpeed, kTopSpeed);
    velocity_ = Lerp(velocity_, speed, Approach(kVelocitySmoothingRate, seconds));
  } else if (wheelTravel_ != Vec2(0, 0)) {
    const bool arriving = glm::length(wheelTravel_) < kRestingDistance;
    const Vec2 step = arriving ? wheelTravel_ : wheelTravel_ * Approach(kWheelRate, seconds);
    wheelTravel_ -= step;
    Show(Clamped(scrolled_ + step));
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  Vec2 scrolled = scrolled_ + velocity_ * seconds;
  const Vec2 overshoot = scrolled - Clamped(scrolled);
  for (int axis : {0, 1}) {
    // Past an end the speed dies much faster, while the spring below pulls back: of an overshoot
    // of 40 pixels, a frame of 1/60 s takes off about 7.
    velocity_[axis] *= 1 - Approach(overshoot[axis] != 0 ? kOvershootBrakingRate : kFrictionRate, seconds);
    if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
    const bool arriving = std::abs(overshoot[axis]) < kRestingDistance;
    scrolled[axis] -= overshoot[axis] * (arriving ? 1 : Approach(kSpringRate, seconds));
  }
  Show(scrolled);
}

void ScrollView::OnDisable() {
  Layout::OnDisable();
  dragging_ = false;
  velocity_ = wheelTravel_ = {0, 0};
}

bool ScrollView::OnGrab(Vec2) {
  const bool wasFlying = glm::length(velocity_) > kSpeedThatSwallowsATouch;
  velocity_ = wheelTravel_ = {0, 0};
  return wasFlying;
}

bool ScrollView::MovesAlong(Vec2 direction) const {
  return axes_[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] > 0;
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
  dragging_ = true;
  const Vec2 step = AsScroll(node().LocalToWorld().Inverse().ApplyToVector(to - from)) * axes_;
  // Only the part past an end is damped. With a range of 300, a step of 30 from 290 has 10 free
  // and 20 over, and moves 10 + 20 / 1.5, about 23.3.
  const Vec2 free = Clamped(scrolled_ + step) - Clamped(scrolled_);
  const Vec2 overshoot = glm::abs(scrolled_ + step - Clamped(scrolled_ + step));
  const Vec2 moved = free + (step - free) / (1.0f + overshoot / kHalfResistancePixels);
  draggedThisFrame_ += moved;
  Show(scrolled_ + moved);
}

void ScrollView::OnDrop() {
  dragging_ = false;
  draggedThisFrame_ = {0, 0};
}

bool ScrollView::OnWheel(Vec2 notches) {
  // Most mice have one wheel, which turns a sideways list too.
  const Vec2 turned = axes_.y > 0 ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
  // Adds to the travel still open, so quick notches pile up; the clamp keeps turns past an end
  // from doing so.
  const Vec2 goal = Clamped(scrolled_ + wheelTravel_ + turned * kWheelPixelsPerNotch);
  velocity_ = {0, 0};
  wheelTravel_ = goal - scrolled_;
  return Range() != Vec2(0, 0);
}

float ScrollView::MeasureWidth() { return IsContentBare() ? content_->Size().x : Child(*content_).PreferredWidth(); }

float ScrollView::MeasureHeight(float width) {
  if (IsContentBare()) return content_->Size().y;
  return Child(*content_).PreferredHeight(axes_.x > 0 ? std::max(MeasureWidth(), width) : width);
}

void ScrollView::Arrange(Vec2 topLeft, Vec2 size) {
  const Vec2 oldRange = Range();
  topLeft_ = topLeft;
  viewSize_ = size;
  content_->SetSize({axes_.x > 0 ? std::max(MeasureWidth(), size.x) : size.x,  //
                     axes_.y > 0 ? MeasureHeight(size.x) : size.y});
  // A clamp on each layout would cut short the spring back from past an end, so it waits for a
  // changed range.
  if (Range() != oldRange && !dragging_) scrolled_ = Clamped(scrolled_);
  // Not through Show, which would skip a view that has moved while scrolled_ stayed the same.
  content_->SetPosition(AsScroll(scrolled_ - topLeft_));
  onMoved();
}

bool ScrollView::IsContentBare() const { return !content_->Layout() && !content_->graphic(); }

Vec2 ScrollView::Clamped(Vec2 scrolled) const { return glm::clamp(scrolled, Vec2(0, 0), Range()); }

void ScrollView::Show(Vec2 scrolled) {
  if (scrolled == scrolled_) return;
  scrolled_ = scrolled;
  content_->SetPosition(AsScroll(scrolled_ - topLeft_));
  onMoved();
}

}  // namespace engine
