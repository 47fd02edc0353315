/*
 * Builds a popup list on a tap and takes it down again on a choice, a tap outside, new options or
 * disabling. The popup is a child of the dropdown, and popup_ tells whether it is open. A choice
 * goes through SetValue, which updates the caption before it raises the event.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/drawing/draw_order.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

/// Half a row shows that the list goes on.
constexpr float kMostRowsShown = 6.5f;

/// Lifts the list out of whatever clips or covers the dropdown.
class Overlay final : public DrawModifier {
  void Modify(DrawState& state) const override {
    state.clip = screen::VisibleRect();
    state.sortingOrder = std::numeric_limits<int>::max();
  }
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The open list's rows hold indexes into the old options, so it has to go first.
  Close();
  options_ = std::move(options);
  value_ = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // Choosing the current option again raises no event.
  if (index == value_ || index < 0 || index >= std::ssize(options_)) return;
  value_ = index;
  ShowCaption();
  onValueChanged(index);
}

std::string Dropdown::ChosenText() const { return options_.empty() ? std::string() : options_[value_]; }

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::OnTap(Vec2) {
  if (options_.empty() || popup_) return;
  popup_ = node().AddChild("Popup", [this](Node& popup) {
    popup.Add<Overlay>();
    LayoutItem::Of(popup).SetIgnored();
    popup.SetWorldPosition({0, 0});
    Node& outside = popup.AddChild("Outside").SetSize(screen::VisibleSize());
    outside.Add<Button>().onClick.Add(*this, [this] { Close(); });
    BuildList(popup.AddChild("List"));
  });
  ScrollView& list = *popup_->GetInChildren<ScrollView>();
  // Rows are added in the order of the options, so value_ also finds the chosen row.
  list.ScrollIntoView(*list.Content().Children()[value_]);
}

void Dropdown::BuildList(Node& list) {
  const Rect field = node().WorldRect();
  // At 80 a row, 3 options make a list 240 high and 10 options one of 520.
  const float height = optionHeight * std::min(float(options_.size()), kMostRowsShown);
  const bool fitsBelow = field.min.y - height >= screen::VisibleRect().min.y;
  list.SetSize({field.Size().x, height});
  // World coordinates serve as the position because the popup was put at the world's origin. With
  // a visible area from y = 0, a field whose lower edge is at 300 has no room for 520 below, so
  // the list opens above it.
  list.SetPosition({field.Center().x, fitsBelow ? field.min.y - height / 2 : field.max.y + height / 2});
  if (dressList) dressList(list);

  Node& rows = ScrollView::AddTo(list).Content();
  rows.Add<Column>();
  for (int index = 0; index < std::ssize(options_); ++index) {
    Node& row = rows.AddChild("Option" + std::to_string(index));
    LayoutItem::Of(row).SetHeight(optionHeight);
    row.Add<Button>().onClick.Add(*this, [this, index] {
      // Closing first means that handlers of onValueChanged run after the list was dismissed.
      Close();
      SetValue(index);
    });
    if (dressOption) dressOption(row, options_[index], index == value_);
  }
}

void Dropdown::Close() {
  if (popup_) popup_->Destroy();
}

void Dropdown::ShowCaption() {
  if (caption) caption->SetText(ChosenText());
}

}  // namespace engine
