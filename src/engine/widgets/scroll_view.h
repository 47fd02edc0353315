#pragma once

#include "engine/input/control.h"
#include "engine/widgets/layout.h"

namespace engine {

/// A window, as large as its node, onto content that is dragged, flung or turned with the wheel.
///
///     auto& list = ScrollView::AddTo(node);
///     list.Content().Add<Column>(12);
///
/// Content with a layout or a graphic is as large as it prefers along the scrolling axes and fills the view across
/// them. Bare content keeps the size that it is given. To a layout above, the view prefers the size of its content.
class ScrollView final : public Layout, public Draggable {
 public:
  enum class Axes { Vertical, Horizontal, Both };

  /// Adds the view, its mask and a child for the content.
  static ScrollView& AddTo(Node& node, Axes axes = Axes::Vertical, std::string contentName = "Content");

  ScrollView(Node& content, Axes axes);

  Node& Content() const { return *content_; }

  /// How far the content is scrolled from its top left corner, and how far it can be.
  Vec2 Scrolled() const { return scrolled_; }
  Vec2 Range() const;
  /// Stops the content, as near to there as it can be. Like the setters below, it lays out new content first.
  void ScrollTo(Vec2 scrolled);

  /// 1 at the top and 0 at the bottom. Content that fits is at the top.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  /// 0 at the left and 1 at the right.
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);

  /// Scrolls as little as shows the whole of a node of the content.
  void ScrollIntoView(const Node& target);

  /// Raised when the content has moved, or it or the view has changed size.
  Event<> onMoved;

  void Update() override;
  void OnDisable() override;

  bool OnGrab(Vec2 position) override;
  bool MovesAlong(Vec2 direction) const override;
  void OnDrag(Vec2 from, Vec2 to) override;
  void OnDrop() override;
  bool OnWheel(Vec2 notches) override;

 private:
  float MeasureWidth() override;
  float MeasureHeight(float width) override;
  void Arrange(Vec2 topLeft, Vec2 size) override;
  bool Places(const Node& child) const override { return &child == content_.Get(); }

  bool IsContentBare() const;
  Vec2 Clamped(Vec2 scrolled) const;
  void Coast(float seconds);
  void Show(Vec2 scrolled);

  Ref<Node> content_;
  /// 1 on an axis that scrolls, 0 on one that does not.
  Vec2 axes_;
  Vec2 topLeft_{0, 0};
  Vec2 viewSize_{0, 0};
  Vec2 scrolled_{0, 0};
  Vec2 velocity_{0, 0};
  /// What the wheel has asked for and the content has yet to travel.
  Vec2 wheelTravel_{0, 0};
  Vec2 draggedThisFrame_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine
