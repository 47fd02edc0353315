#pragma once

#include "engine/input/control.h"

namespace engine {

class ScrollView;

/// A handle on a track, which is the bar's node. It shows a value from 0 (left, bottom) to 1 (right, top).
class ScrollBar final : public Component, public Draggable {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  /// `handle` is a child of the bar's node; the bar sets its anchors. With a handle share of 0 it is a marker of its
  /// own size that rides along the track.
  explicit ScrollBar(Node& handle, Direction direction = Direction::BottomToTop);

  float Value() const { return value_; }
  void SetValue(float value);

  /// The share of the track that the handle covers.
  void SetHandleShare(float share);

  /// Shows and steers that view's position. The bar is invisible while there is nothing to scroll.
  void Follow(ScrollView& view);

  /// Switch off for a bar that only shows a value. Touches then pass through it.
  bool interactable = true;

  Event<float> onValueChanged;

  bool OnGrab(Vec2 position) override;
  bool MovesAlong(Vec2) const override { return interactable; }
  void OnDrag(Vec2 from, Vec2 to) override;

 private:
  void MatchView();
  void Steer(float value);
  void PlaceHandle();
  /// How far along the track a point of the screen lies, from 0 to 1.
  float ShareAt(Vec2 position) const;

  Ref<Node> handle_;
  Ref<ScrollView> view_;
  int axis_;
  float value_ = 0;
  float handleShare_ = 0;
  /// Where the finger holds the handle, as a share of the track from the handle's start.
  float grip_ = 0;
};

}  // namespace engine
