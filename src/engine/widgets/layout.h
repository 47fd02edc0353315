#pragma once

#include <limits>
#include <optional>

#include "engine/node.h"

namespace engine {

/// Where a child goes in the room that it is given. `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// What a node asks of the layout above it. Without one, a node is as large as its own layout, or else its graphic,
/// prefers, and a bare node takes no room: the size set on the node itself does not count.
///
///     LayoutItem::Of(icon).SetSize({64, 64});
///     LayoutItem::Of(label).SetFlex(1);
class LayoutItem final : public Component {
 public:
  /// The node's item, added if it has none.
  static LayoutItem& Of(Node& node);

  /// A fixed size holds against flex and stretching.
  LayoutItem& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
  LayoutItem& SetWidth(float width) { return Change(fixed_[0], width); }
  LayoutItem& SetHeight(float height) { return Change(fixed_[1], height); }
  LayoutItem& SetMinWidth(float width) { return Change(min_.x, width); }
  LayoutItem& SetMinHeight(float height) { return Change(min_.y, height); }
  LayoutItem& SetMaxWidth(float width) { return Change(max_.x, width); }
  LayoutItem& SetMaxHeight(float height) { return Change(max_.y, height); }

  /// Along a row or column, the children with a weight share what the others leave. They are also what gives way when
  /// there is too little, so a scroll view in a panel of limited height needs one.
  LayoutItem& SetFlex(float weight) { return Change(flex_, weight); }
  /// Overrides the alignment across a row or column.
  LayoutItem& SetAlign(Align align) { return Change(align_, align); }
  /// The layout leaves the node to its anchors: for backgrounds, badges and corner buttons.
  LayoutItem& SetIgnored(bool ignored = true) { return Change(ignored_, ignored); }

  /// Axis 0 is the width and 1 the height.
  std::optional<float> Fixed(int axis) const { return fixed_[axis]; }
  /// The size nearest to `size` that the item allows.
  float Limit(int axis, float size) const;
  float Flex() const { return flex_; }
  std::optional<Align> Alignment() const { return align_; }
  bool IsIgnored() const { return ignored_; }

 private:
  template <class Field, class Value>
  LayoutItem& Change(Field& field, Value value) {
    if (field != value) {
      field = value;
      Invalidate();
    }
    return *this;
  }
  void Invalidate();

  std::optional<float> fixed_[2];
  Vec2 min_{0, 0};
  Vec2 max_{std::numeric_limits<float>::infinity()};
  float flex_ = 0;
  std::optional<Align> align_;
  bool ignored_ = false;
};

/// Sizes and places the active children of its node. Widths are settled from the top down, and heights follow from
/// them. The work is done once a frame, after the late updates, and only where something has changed.
class Layout : public Component, public LayoutListener {
 public:
  enum class Fit { None, Width, Height, Both };

  /// Does now what would be done at the end of the frame, for code that needs the sizes.
  static void Flush();

  Layout& SetPadding(Insets padding);
  /// Makes the node as large as its content, within the limits of its own `LayoutItem`. Inside another layout this is
  /// not needed: that one asks for the preferred size.
  Layout& SetFit(Fit fit);

  float PreferredWidth();
  float PreferredHeight(float width);

  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override { Invalidate(); }
  void OnResized() override;
  void OnChildPreferredSizeChanged(Node& child) override;

 protected:
  /// A child that takes part, with what it asks for.
  struct Child {
    explicit Child(Node& node);

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// `topLeft` counts right and down from the top left corner of the parent.
    void Place(Vec2 topLeft, Vec2 size) const;

    Node* node;
    const LayoutItem* item;
  };

  /// These two leave the padding out.
  virtual float MeasureWidth() = 0;
  virtual float MeasureHeight(float width) = 0;
  /// Places the children in the area inside the padding.
  virtual void Arrange(Vec2 topLeft, Vec2 size) = 0;
  virtual bool Places(const Node& child) const;

  std::vector<Child> PlacedChildren() const;
  void Invalidate();

  /// Where something starts that leaves `spare` of its room empty.
  static float AlignedStart(Align align, float spare);

 private:
  /// What the layout above has been told. Only a change in these concerns it.
  struct Answers {
    std::optional<float> width;
    std::optional<float> height;
    float widthForHeight = 0;
  };

  void Remeasure();
  void Rearrange();
  void FitToContent();
  void QueueArrange();

  Insets padding_;
  Fit fit_ = Fit::None;
  Answers answers_;
  bool needsMeasure_ = false;
  bool needsArrange_ = false;
};

/// What rows and columns have in common.
class LinearLayout : public Layout {
 public:
  LinearLayout& SetSpacing(float spacing);
  /// Where the children go, together, when they leave room along the line.
  LinearLayout& SetJustify(Align justify);
  /// Where each child goes across the line.
  LinearLayout& SetAlign(Align align);

 protected:
  LinearLayout(float spacing, Align align) : spacing_(spacing), align_(align) {}

  float Gaps(size_t childCount) const;
  Align AlignOf(const Child& child) const;
  /// Gives the flexible children their shares of `room`. `sizes` comes with those of the others.
  void ShareRoom(const std::vector<Child>& children, int axis, float room, std::vector<float>& sizes) const;
  float LineStart(float room, const std::vector<float>& sizes) const;

  float spacing_;

 private:
  Align justify_ = Align::Start;
  Align align_;
};

/// Children from left to right, centred in its height. When they are too wide, the widest give way first.
class Row final : public LinearLayout {
 public:
  explicit Row(float spacing = 0) : LinearLayout(spacing, Align::Center) {}

 private:
  float MeasureWidth() override;
  float MeasureHeight(float width) override;
  void Arrange(Vec2 topLeft, Vec2 size) override;
  std::vector<float> Widths(const std::vector<Child>& children, float room) const;
};

/// Children from top to bottom, stretched to its width.
class Column final : public LinearLayout {
 public:
  explicit Column(float spacing = 0) : LinearLayout(spacing, Align::Stretch) {}

 private:
  float MeasureWidth() override;
  float MeasureHeight(float width) override;
  void Arrange(Vec2 topLeft, Vec2 size) override;
  float WidthOf(const Child& child, float room) const;
};

/// Children in lines of equal cells.
class Grid final : public Layout {
 public:
  /// A cell width of 0 shares the grid's width among the columns. A cell height of 0 makes each line as high as its
  /// highest child.
  explicit Grid(int columns, Vec2 cellSize = {0, 0}, Vec2 spacing = {0, 0});

  /// Where a line goes that does not fill the width.
  Grid& SetJustify(Align justify);

 private:
  float MeasureWidth() override;
  float MeasureHeight(float width) override;
  void Arrange(Vec2 topLeft, Vec2 size) override;
  float CellWidth(float width) const;
  float LineHeight(std::span<const Child> line, float cellWidth) const;
  std::span<const Child> LineFrom(std::span<const Child> children, size_t first) const;

  size_t columns_;
  Vec2 cellSize_;
  Vec2 spacing_;
  Align justify_ = Align::Start;
};

}  // namespace engine
