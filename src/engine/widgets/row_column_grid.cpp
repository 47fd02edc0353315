/*
 * Measures and places children in rows, columns and grids. Each layout measures its width and
 * height without moving anything, then `Arrange` repeats the same calculations with the real size
 * and places the children. Measuring and arranging share helpers such as `Widths`, `WidthOf` and
 * `CellWidth`, so a height is measured for the width that the child will get; a change to one step
 * must keep the other in line. Along a line, `ShareRoom` divides what is left among the flexible
 * children.
 */
#include <algorithm>
#include <numeric>

#include "engine/widgets/layout.h"

namespace engine {
namespace {

/// Sums of floats come back a hair short, which must not make a label wrap.
constexpr float kSlack = 0.01f;

float Sum(const std::vector<float>& sizes) { return std::accumulate(sizes.begin(), sizes.end(), 0.0f); }

bool IsFlexible(const LayoutItem& item, int axis) { return item.Flex() > 0 && !item.Fixed(axis); }

// Keeps a size that exceeds the room by no more than the slack: 100.005 in a room of 100 stays
// 100.005, while 101 becomes 100.
float Within(float preferred, float room) { return preferred <= room + kSlack ? preferred : room; }

}  // namespace

LinearLayout& LinearLayout::SetSpacing(float spacing) {
  spacing_ = spacing;
  Invalidate();
  return *this;
}

LinearLayout& LinearLayout::SetJustify(Align justify) {
  justify_ = justify;
  Invalidate();
  return *this;
}

LinearLayout& LinearLayout::SetAlign(Align align) {
  align_ = align;
  Invalidate();
  return *this;
}

float LinearLayout::Gaps(size_t childCount) const { return childCount > 1 ? spacing_ * float(childCount - 1) : 0; }

Align LinearLayout::AlignOf(const Child& child) const { return child.item->Alignment().value_or(align_); }

void LinearLayout::ShareRoom(const std::vector<Child>& children, int axis, float room,
                             std::vector<float>& sizes) const {
  // `room` is a copy that shrinks to what the flexible children may share. Their incoming entries
  // in `sizes` are ignored and overwritten.
  std::vector<size_t> sharing;
  float weights = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    if (IsFlexible(*children[i].item, axis)) {
      sharing.push_back(i);
      weights += children[i].item->Flex();
    } else {
      room -= sizes[i];
    }
  }

  // A child that runs into one of its limits stays there, and the others share anew.
  const auto isLimited = [&](size_t i) {
    // With 300 to share, equal weights and a maximum of 100 on one child, both are first due 150.
    // The limited one stays at 100, and the other then gets 200.
    const float share = std::max(room, 0.0f) * children[i].item->Flex() / weights;
    sizes[i] = children[i].item->Limit(axis, share);
    return sizes[i] != share;
  };
  // Each search starts from the front, since removing a child changes the share of the rest. The
  // last search finds none, and in passing writes the final sizes of all that remain.
  for (auto it = std::ranges::find_if(sharing, isLimited); it != sharing.end();
       it = std::ranges::find_if(sharing, isLimited)) {
    room -= sizes[*it];
    weights -= children[*it].item->Flex();
    sharing.erase(it);
  }
}

float LinearLayout::LineStart(float room, const std::vector<float>& sizes) const {
  return AlignedStart(justify_, room - Sum(sizes));
}

float Row::MeasureWidth() {
  const std::vector<Child> children = PlacedChildren();
  float width = Gaps(children.size());
  for (const Child& child : children) width += child.PreferredWidth();
  return width;
}

float Row::MeasureHeight(float width) {
  const std::vector<Child> children = PlacedChildren();
  // Heights depend on widths, so the row is divided here just as `Arrange` will do it.
  const std::vector<float> widths = Widths(children, width - Gaps(children.size()));
  float height = 0;
  for (size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i].PreferredHeight(widths[i]));
  return height;
}

void Row::Arrange(Vec2 topLeft, Vec2 size) {
  const std::vector<Child> children = PlacedChildren();
  const float room = size.x - Gaps(children.size());
  const std::vector<float> widths = Widths(children, room);
  float x = topLeft.x + LineStart(room, widths);
  for (size_t i = 0; i < children.size(); ++i) {
    const Child& child = children[i];
    const Align align = AlignOf(child);
    const float wanted = align == Align::Stretch ? size.y : Within(child.PreferredHeight(widths[i]), size.y);
    // The limits come last, so a minimum height may exceed the row. A stretched child held back by
    // its maximum is centred: 60 in a height of 100 starts 20 down.
    const float height = child.item->Limit(1, wanted);
    child.Place({x, topLeft.y + AlignedStart(align == Align::Stretch ? Align::Center : align, size.y - height)},
                {widths[i], height});
    x += widths[i] + spacing_;
  }
}

std::vector<float> Row::Widths(const std::vector<Child>& children, float room) const {
  std::vector<float> widths;
  widths.reserve(children.size());
  for (const Child& child : children) {
    // Flexible children enter with the least width they allow, which tells whether the row fits at
    // all before anything is shared.
    widths.push_back(IsFlexible(*child.item, 0) ? child.item->Limit(0, 0) : child.PreferredWidth());
  }
  if (Sum(widths) <= room + kSlack) {
    ShareRoom(children, 0, room, widths);
    return widths;
  }

  // Too wide: search for the greatest cap on widths that fits, so that long labels give way and icons do not.
  const auto capped = [&](size_t i, float cap) { return children[i].item->Limit(0, std::min(widths[i], cap)); };
  float fits = 0;
  // Halving steps close in on the cap from below. Widths of 300 and 40 in a room of 200 end with a
  // cap just under 160, which leaves the 40 untouched. Fixed and minimum widths hold against the
  // cap, so if they alone are too wide, the cap stays 0 and the row overflows. `widths` is not
  // empty here, because without children the row fits.
  for (float step = std::ranges::max(widths) / 2; step > kSlack; step /= 2) {
    float total = 0;
    for (size_t i = 0; i < widths.size(); ++i) total += capped(i, fits + step);
    if (total <= room) fits += step;
  }
  for (size_t i = 0; i < widths.size(); ++i) widths[i] = capped(i, fits);
  return widths;
}

float Column::MeasureWidth() {
  float width = 0;
  for (const Child& child : PlacedChildren()) width = std::max(width, child.PreferredWidth());
  return width;
}

float Column::MeasureHeight(float width) {
  const std::vector<Child> children = PlacedChildren();
  float height = Gaps(children.size());
  // Flexible children count with their preferred height here, whereas `Arrange` gives them a share
  // of the room instead.
  for (const Child& child : children) height += child.PreferredHeight(WidthOf(child, width));
  return height;
}

void Column::Arrange(Vec2 topLeft, Vec2 size) {
  const std::vector<Child> children = PlacedChildren();
  std::vector<float> heights;
  heights.reserve(children.size());
  for (const Child& child : children) {
    // The 0 is only a placeholder that `ShareRoom` replaces. The other children keep their full
    // height, even if the column overflows.
    heights.push_back(IsFlexible(*child.item, 1) ? 0 : child.PreferredHeight(WidthOf(child, size.x)));
  }
  const float room = size.y - Gaps(children.size());
  ShareRoom(children, 1, room, heights);

  float y = topLeft.y + LineStart(room, heights);
  for (size_t i = 0; i < children.size(); ++i) {
    const Child& child = children[i];
    const Align align = AlignOf(child);
    const float width = WidthOf(child, size.x);
    child.Place({topLeft.x + AlignedStart(align == Align::Stretch ? Align::Center : align, size.x - width), y},
                {width, heights[i]});
    y += heights[i] + spacing_;
  }
}

float Column::WidthOf(const Child& child, float room) const {
  return child.item->Limit(0, AlignOf(child) == Align::Stretch ? room : Within(child.PreferredWidth(), room));
}

// At least one column, because `columns_` is a divisor and the step of the loops over lines.
Grid::Grid(int columns, Vec2 cellSize, Vec2 spacing)
    : columns_(std::max(columns, 1)), cellSize_(cellSize), spacing_(spacing) {}

Grid& Grid::SetJustify(Align justify) {
  justify_ = justify;
  Invalidate();
  return *this;
}

float Grid::MeasureWidth() {
  float cellWidth = cellSize_.x;
  if (cellWidth == 0) {
    for (const Child& child : PlacedChildren()) cellWidth = std::max(cellWidth, child.PreferredWidth());
  }
  // Counts all columns, even if there are fewer children: three cells of 50 with gaps of 10 make
  // 60 * 3 - 10 = 170.
  return (cellWidth + spacing_.x) * float(columns_) - spacing_.x;
}

float Grid::MeasureHeight(float width) {
  const std::vector<Child> children = PlacedChildren();
  float height = 0;
  for (size_t first = 0; first < children.size(); first += columns_) {
    height += LineHeight(LineFrom(children, first), CellWidth(width)) + (first > 0 ? spacing_.y : 0);
  }
  return height;
}

void Grid::Arrange(Vec2 topLeft, Vec2 size) {
  const std::vector<Child> children = PlacedChildren();
  const float cellWidth = CellWidth(size.x);
  const float step = cellWidth + spacing_.x;
  float y = topLeft.y;
  for (size_t first = 0; first < children.size(); first += columns_) {
    const std::span<const Child> line = LineFrom(children, first);
    const float height = LineHeight(line, cellWidth);
    // Each line is justified by its own length. Two cells of 50 with a gap of 10 take 110 of 170,
    // so centred they start 30 in.
    float x = topLeft.x + AlignedStart(justify_, size.x - (step * float(line.size()) - spacing_.x));
    for (const Child& child : line) {
      child.Place({x, y}, {cellWidth, height});
      x += step;
    }
    y += height + spacing_.y;
  }
}

float Grid::CellWidth(float width) const {
  // Reverses the sum in `MeasureWidth`: (170 + 10) / 3 - 10 = 50. Gaps wider than the grid give 0,
  // not a negative width.
  return cellSize_.x > 0 ? cellSize_.x : std::max((width + spacing_.x) / float(columns_) - spacing_.x, 0.0f);
}

float Grid::LineHeight(std::span<const Child> line, float cellWidth) const {
  if (cellSize_.y > 0) return cellSize_.y;
  float height = 0;
  for (const Child& child : line) height = std::max(height, child.PreferredHeight(cellWidth));
  return height;
}

std::span<const Layout::Child> Grid::LineFrom(std::span<const Child> children, size_t first) const {
  // The last line may be short: with 8 children in 3 columns, the one from 6 has 2. `first` must
  // not exceed the number of children, or the unsigned subtraction wraps.
  return children.subspan(first, std::min(columns_, children.size() - first));
}

}  // namespace engine
