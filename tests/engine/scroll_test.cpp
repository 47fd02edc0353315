/*
 * Drives a scroll view, and the widgets tied to it, with fed finger and wheel input and reads back
 * the offset and the clicks. Offsets grow downwards from 0 at the top, while finger positions have
 * y pointing up and the view spans -200 to 200. A drag leaves the finger down, so a wait before Up
 * takes away its speed and an immediate Up makes a fling.
 */
#include "engine/touches.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/scroll_view.h"

namespace {

using namespace engine;

/// A view 400 square onto twenty buttons, 'a' to 't', each 100 high.
class Scrolling : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    list = ScrollView::AddTo(Box({0, 0}, {400, 400}));
    list->Content().Add<Column>();
    for (char letter = 'a'; letter <= 't'; ++letter) AddButton(AddCell(), letter);
    Frame();
  }

  Node& AddCell() { return LayoutItem::Of(list->Content().AddChild("cell")).SetHeight(100).node(); }
  float Scrolled() const { return list->Scrolled().y; }

  Ref<ScrollView> list;
};

TEST_F(Scrolling, ADragFollowsTheFingerAndNeverClicksButATremblingTapDoes) {
  Drag({0, -150}, {0, 50});
  Wait(0.5);
  Up();
  Wait(0.5);
  EXPECT_NEAR(Scrolled(), 200, 1);
  Drag({-100, 150}, {100, 150});
  Up();
  EXPECT_EQ(clicks, "");
  // Eight pixels still count as a tap. With 200 scrolled away, y 150 is 250 down the content, in
  // 'c'; the tap at 250 is above the view and hits nothing.
  Drag({0, 150}, {0, 158});
  Up();
  Tap({0, 250});
  EXPECT_EQ(clicks, "c");
}

TEST_F(Scrolling, AFlingCoastsOnUntilATouchStopsItWithoutClicking) {
  Drag({0, -150}, {0, 150});
  Up();
  Wait(0.2);
  EXPECT_GT(Scrolled(), 450);
  Tap({0, 0});
  const float stoppedAt = Scrolled();
  Wait(0.5);
  EXPECT_EQ(Scrolled(), stoppedAt);
  EXPECT_EQ(clicks, "");
}

TEST_F(Scrolling, TheEndsGiveALittleAndSpringBackEvenAtAStandstillOfGameTime) {
  time::SetScale(0);
  Drag({0, 150}, {0, -150});
  EXPECT_LT(Scrolled(), -30);
  EXPECT_GT(Scrolled(), -200);
  Up();
  Wait(1.5);
  EXPECT_EQ(Scrolled(), 0);

  list->ScrollTo({0, 1200});
  Drag({0, -150}, {0, 150});
  Up();
  Wait(2);
  EXPECT_EQ(list->VerticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, TheWheelTurnsTheListUnderItAndStopsAtTheEnd) {
  // The first turn is outside the view. Two notches make 240, so nine back would go far past the
  // top.
  const std::tuple<Vec2, float, float> turns[] = {{{0, 500}, -1, 0}, {{0, 0}, -2, 240}, {{0, 0}, 9, 0}};
  for (const auto& [position, notches, expected] : turns) {
    input::FeedWheel(position, {0, notches});
    Wait(1);
    EXPECT_NEAR(Scrolled(), expected, 0.01);
  }
}

TEST_F(Scrolling, CodeCanScrollToCellsThatWereOnlyJustAdded) {
  AddCell();
  list->SetVerticalNormalizedPosition(0);
  EXPECT_EQ(Scrolled(), 1700);
  // With 21 cells the end is 2100 - 400 = 1700. Cell 5 is brought to the top edge, cell 7 is then
  // already in view, and cell 10, ending at 1100, needs 1100 - 400 = 700.
  for (const auto& [cell, expected] : {std::pair{5, 500}, {7, 500}, {10, 700}}) {
    list->ScrollIntoView(*list->Content().Children()[cell]);
    EXPECT_EQ(Scrolled(), expected);
  }
  list->Content().DestroyChildren();
  Frame();
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, ASidewaysStripInsideTheListTakesOnlySidewaysDrags) {
  Node& cell = AddCell();
  cell.SetAsFirstSibling();
  ScrollView& strip = ScrollView::AddTo(cell, ScrollView::Axes::Horizontal);
  strip.Content().SetSize({1000, 0});
  Drag({100, 150}, {-100, 150});
  Wait(0.5);
  Up();
  Drag({0, 110}, {0, 310});
  EXPECT_NEAR(strip.Scrolled().x, 200, 1);
  EXPECT_NEAR(Scrolled(), 200, 1);
}

TEST_F(Scrolling, ABarShowsAndSteersTheListAndHidesWhenAllFits) {
  Node& track = Box({300, 0}, {20, 400});
  Node& handle = track.AddChild("handle");
  track.Add<ScrollBar>(handle).Follow(*list);
  // The handle takes 400 / 2000 of the 400 high track, so 80. Moving it 160 of the free 320
  // scrolls half of 1600.
  EXPECT_NEAR(handle.WorldRect().min.y, 120, 0.01);
  Drag({300, 190}, {300, 30});
  Up();
  EXPECT_NEAR(Scrolled(), 800, 0.1);
  EXPECT_NEAR(handle.WorldRect().Center().y, 0, 0.1);
  list->Content().DestroyChildren();
  Frame();
  EXPECT_EQ(track.Opacity(), 0);
}

TEST_F(Scrolling, ADropdownOpensOverItsListAndClosesOnAChoiceOrATapOutside) {
  Node& cell = AddCell();
  cell.SetSiblingIndex(3);
  auto& dropdown = cell.Add<Dropdown>();
  dropdown.SetOptions({"one", "two", "three"});
  dropdown.onValueChanged.Add([&](int index) { clicks += std::to_string(index); });
  Tap({0, -150});
  Tap({0, -320});
  EXPECT_EQ(dropdown.ChosenText(), "two");
  Tap({0, -150});
  Tap({0, 150});
  // The first tap outside only closes the options; this one reaches 'a' below.
  Tap({0, 150});
  EXPECT_EQ(clicks, "1a");
}

}  // namespace
