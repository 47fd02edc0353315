/*
 * Builds rows, columns, grids and a scrolling list and compares where their children end up. Place
 * flushes pending layout before measuring, so a test can change something and check it at once;
 * elsewhere a frame does that work. Text is replaced by a graphic with a predictable size, which
 * makes the expected numbers exact and also reveals needless measuring.
 */
#include "engine/widgets/layout.h"

#include "engine/frames.h"
#include "engine/widgets/scroll_view.h"

namespace {

using namespace engine;

/// Stands in for a wrapped label: lines 20 high, whatever the font. It counts how often it is measured.
class Words final : public Graphic {
 public:
  explicit Words(float length) : length_(length) {}

  void SetLength(float length) {
    length_ = length;
    // Nothing is measured again unasked, as the idle frame of the last test shows, so a new length
    // has to be announced.
    node().InvalidateLayout();
  }
  Vec2 PreferredSize(float width) override {
    ++measured;
    // A length of 600 in a width of 250 gives ceil(2.4) = 3 lines, 60 high. The lower bound of 1
    // avoids dividing by a width of zero.
    return {std::min(length_, width), 20 * std::ceil(length_ / std::max(width, 1.0f))};
  }
  void Draw(Painter&) override {}

  int measured = 0;

 private:
  float length_;
};

/// Left, top, width and height within the parent.
std::string Place(const Node& node) {
  Layout::Flush();
  const Rect outer = node.Parent()->WorldRect();
  const Rect rect = node.WorldRect();
  // World y points up, so the distance from the top is taken between the upper edges.
  return fmt::format("{} {} {} {}", std::lround(rect.min.x - outer.min.x), std::lround(outer.max.y - rect.max.y),
                     std::lround(rect.Size().x), std::lround(rect.Size().y));
}

LayoutItem& AddItem(Node& parent) { return LayoutItem::Of(parent.AddChild("item")); }
Words& AddWords(Node& parent, float length) { return parent.AddChild("words").Add<Words>(length); }

using Layouts = WorldTest;

TEST_F(Layouts, ARowSharesWhatFixedChildrenLeaveAndSkipsThoseThatAreHiddenOrIgnored) {
  Node& row = NewNode().SetSize({500, 100});
  row.Add<Row>(10).SetPadding(Insets::All(10));
  Node& icon = AddItem(row).SetSize({60, 40}).node().SetPivot({0.2f, 0.9f});
  Node& badge = AddItem(row).SetIgnored().node().Stretch();
  LayoutItem& narrow = AddItem(row).SetFlex(1).SetAlign(Align::Stretch);
  Node& wide = AddItem(row).SetFlex(3).SetHeight(20).SetAlign(Align::End).node();
  // Padding leaves 480, two gaps take 20 and the icon 60, so 400 is shared 1 to 3 as 100 and 300.
  // The ignored badge takes neither a share nor a gap, and the icon's pivot does not move it.
  EXPECT_EQ(Place(icon), "10 30 60 40");
  EXPECT_EQ(Place(narrow.node()), "80 10 100 80");
  EXPECT_EQ(Place(wide), "190 70 300 20");
  EXPECT_EQ(Place(badge), "0 0 500 100");

  narrow.SetMinWidth(250);
  EXPECT_EQ(Place(wide), "340 70 150 20");
  icon.SetActive(false);
  // Without the icon there is one gap: 480 - 10 - 250 = 220, starting at 10 + 250 + 10 = 270.
  EXPECT_EQ(Place(wide), "270 70 220 20");
  wide.SetAsFirstSibling();
  EXPECT_EQ(Place(wide), "10 70 220 20");
}

TEST_F(Layouts, InARowThatIsTooFullTheLongestLabelWraps) {
  Node& row = NewNode().SetSize({300, 0});
  row.Add<Row>().SetJustify(Align::Center).SetFit(Layout::Fit::Height);
  Words& brief = AddWords(row, 50);
  Words& lengthy = AddWords(row, 150);
  EXPECT_EQ(Place(brief.node()), "50 0 50 20");
  lengthy.SetLength(600);
  // The short label keeps its 50, the long one wraps into the other 250 on three lines, and the
  // short one is centred in the height of 60.
  EXPECT_EQ(Place(brief.node()), "0 20 50 20");
  EXPECT_EQ(Place(lengthy.node()), "50 0 250 60");
}

TEST_F(Layouts, ABubbleHugsItsTextUpToItsLimitAndPushesTheNextOneDown) {
  Node& list = NewNode().SetSize({600, 1000});
  list.Add<Column>(10);
  Node& bubble = AddItem(list).SetAlign(Align::End).SetMaxWidth(420).node();
  bubble.Add<Column>().SetPadding(Insets::All(10));
  Words& words = AddWords(bubble, 100);
  Node& next = AddItem(list).SetHeight(50).node();
  EXPECT_EQ(Place(bubble), "480 0 120 40");
  words.SetLength(1000);
  // The limit of 420 less padding leaves 400, so 1000 needs three lines: 60 + 20 = 80. The next
  // item follows after the gap of 10.
  EXPECT_EQ(Place(bubble), "180 0 420 80");
  EXPECT_EQ(Place(next), "0 90 600 50");

  list.SetActive(false);
  // A change made while the list is inactive has to take effect once it is active again.
  words.SetLength(100);
  Frame();
  list.SetActive(true);
  EXPECT_EQ(Place(next), "0 50 600 50");
}

TEST_F(Layouts, APanelGrowsWithItsListUntilItsLimitAndThenTheListScrolls) {
  Node& panel = NewNode().SetSize({400, 0});
  panel.Add<Column>().SetFit(Layout::Fit::Height);
  LayoutItem::Of(panel).SetMaxHeight(300);
  AddItem(panel).SetHeight(100);
  ScrollView& list = ScrollView::AddTo(AddItem(panel).SetFlex(1).node());
  list.Content().Add<Column>();
  // The fixed 100 and one, two or three items of 80 need 180, 260 and 340. The panel stops at 300
  // and the remaining 40 become scroll range.
  for (const auto& [height, range] : {std::pair{180, 0}, {260, 0}, {300, 40}}) {
    AddItem(list.Content()).SetHeight(80);
    Frame();
    EXPECT_EQ(panel.Size(), Vec2(400, height));
    EXPECT_EQ(list.Range(), Vec2(0, range));
  }
  list.Content().DestroyChildren();
  Frame();
  EXPECT_EQ(panel.Size().y, 100);
}

TEST_F(Layouts, AGridFillsLinesAndFollowsTheWidthOfWhatItIsStretchedOver) {
  Node& frame = NewNode().SetSize({320, 500});
  Node& grid = frame.AddChild("grid").DockTop(0);
  grid.Add<Grid>(3, Vec2(0, 0), Vec2(10, 5)).SetJustify(Align::Center).SetFit(Layout::Fit::Height);
  for (float length : {50, 250, 50, 50}) AddWords(grid, length);
  // Columns are (320 - 20) / 3 = 100 wide, so 250 takes three lines and the second line starts at
  // 60 + 5. At a width of 920 they are 300 wide, everything fits on one line, and the height is 20
  // + 5 + 20 = 45.
  EXPECT_EQ(Place(*grid.Children()[2]), "220 0 100 60");
  EXPECT_EQ(Place(*grid.Children()[3]), "110 65 100 20");
  EXPECT_EQ(Place(grid), "0 0 320 85");
  frame.SetSize({920, 500});
  EXPECT_EQ(Place(grid), "0 0 920 45");
}

TEST_F(Layouts, ALabelThatKeepsChangingLeavesTheRestOfItsListAlone) {
  Node& list = NewNode().SetSize({600, 0});
  list.Add<Column>().SetFit(Layout::Fit::Height);
  Words& heading = AddWords(list, 100);
  Node& cell = list.AddChild("cell");
  cell.Add<Row>();
  Words& counter = AddWords(cell, 100);
  Frame();

  // The count restarts after the first layout, so it covers only what the counter's changes cause.
  heading.measured = 0;
  for (float length : {110, 120, 130}) {
    counter.SetLength(length);
    Frame();
  }
  EXPECT_EQ(counter.node().Size().x, 130);
  EXPECT_EQ(heading.measured, 0);
  counter.measured = 0;
  Frame();
  EXPECT_EQ(counter.measured, 0);
}

}  // namespace
