/*
 * Settles layouts in two steps through a pair of shared queues. Setters and node events mark a
 * layout and queue it; the sizes are worked out in `Flush`, or earlier when a preferred size is
 * asked for. `Flush` empties the measuring queue first, and a layout whose remembered answers have
 * changed reports that through its node. Then it arranges, outermost first, because placing
 * children settles the sizes that inner layouts work in.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <utility>

#include "engine/world.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr float kUnboundedWidth = 100'000;

/// Far more than the deepest tree needs. Only layouts that keep upsetting each other get here.
constexpr int kMostPasses = 200;

// A layout is in each queue at most once, which `needsMeasure_` and `needsArrange_` see to. A flag
// left set after its entry is taken out would keep the layout from being queued again.
std::vector<Ref<Layout>> toMeasure;
std::vector<Ref<Layout>> toArrange;

[[maybe_unused]] const bool registered = (World::AddSystem(World::Phase::Layout, Layout::Flush), true);

Layout* LayoutOf(const Node& node) { return static_cast<Layout*>(node.Layout()); }

std::vector<std::pair<int, Ref<Layout>>> OutermostFirst(const std::vector<Ref<Layout>>& layouts) {
  std::vector<std::pair<int, Ref<Layout>>> byDepth;
  byDepth.reserve(layouts.size());
  for (const Ref<Layout>& layout : layouts) {
    if (!layout) continue;
    int depth = 0;
    for (const Node* node = &layout->node(); node; node = node->Parent()) ++depth;
    byDepth.emplace_back(depth, layout);
  }
  std::ranges::sort(byDepth, {}, &std::pair<int, Ref<Layout>>::first);
  return byDepth;
}

}  // namespace

LayoutItem& LayoutItem::Of(Node& node) {
  LayoutItem* item = node.Get<LayoutItem>();
  return item ? *item : node.Add<LayoutItem>();
}

// A fixed size wins outright, and the minimum beats the maximum: with a minimum of 50 and a
// maximum of 30, a size of 40 becomes 50.
float LayoutItem::Limit(int axis, float size) const {
  return fixed_[axis].value_or(std::max(min_[axis], std::min(size, max_[axis])));
}

void LayoutItem::Invalidate() {
  if (LayoutListener* own = node().Layout()) own->OnResized();
  if (LayoutListener* above = node().Parent()->Layout()) above->OnChildrenChanged();
}

Layout::Child::Child(Node& child) : node(&child), item(child.Get<LayoutItem>()) {
  // Shared by the children that have no item, and never destroyed, so it stays valid during static
  // teardown.
  static const LayoutItem& kNoWishes = *new LayoutItem;
  if (!item) item = &kNoWishes;
}

float Layout::Child::PreferredWidth() const {
  if (const std::optional<float> fixed = item->Fixed(0)) return *fixed;
  if (Layout* layout = LayoutOf(*node)) return item->Limit(0, layout->PreferredWidth());
  return item->Limit(0, node->graphic() ? node->graphic()->PreferredSize(kUnboundedWidth).x : 0);
}

float Layout::Child::PreferredHeight(float width) const {
  if (const std::optional<float> fixed = item->Fixed(1)) return *fixed;
  if (Layout* layout = LayoutOf(*node)) return item->Limit(1, layout->PreferredHeight(width));
  return item->Limit(1, node->graphic() ? node->graphic()->PreferredSize(width).y : 0);
}

void Layout::Child::Place(Vec2 topLeft, Vec2 size) const {
  const Vec2 pivot = node->Pivot();
  node->SetAnchors(anchor::kTopLeft, anchor::kTopLeft).SetSizeDelta(size);
  // Vertical positions count up, hence the signs. At {10, 20} with size {100, 40} and a centred
  // pivot, this gives {60, -40}.
  node->SetPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)});
}

// Changed wishes travel up for as long as they change a preferred size; then sizes travel down.
void Layout::Flush() {
  for (int pass = 0; !toMeasure.empty() || !toArrange.empty(); ++pass) {
    if (pass == kMostPasses) return platform::log::Error("The layout does not come to rest");
    if (!toMeasure.empty()) {
      // The queue is taken out first, because remeasuring may add to it while the loop runs.
      for (const Ref<Layout>& layout : std::exchange(toMeasure, {})) {
        if (layout) layout->Remeasure();
      }
    } else {
      for (const auto& [depth, layout] : OutermostFirst(std::exchange(toArrange, {}))) {
        if (layout) layout->Rearrange();
      }
    }
  }
}

Layout& Layout::SetPadding(Insets padding) {
  padding_ = padding;
  Invalidate();
  return *this;
}

Layout& Layout::SetFit(Fit fit) {
  fit_ = fit;
  Invalidate();
  return *this;
}

float Layout::PreferredWidth() {
  if (!answers_.width) answers_.width = MeasureWidth() + padding_.left + padding_.right;
  return *answers_.width;
}

float Layout::PreferredHeight(float width) {
  // The height is remembered for one width at a time, so asking with another width measures anew
  // and replaces it.
  if (!answers_.height || answers_.widthForHeight != width) {
    const float inner = std::max(width - padding_.left - padding_.right, 0.0f);
    answers_.height = MeasureHeight(inner) + padding_.top + padding_.bottom;
    answers_.widthForHeight = width;
  }
  return *answers_.height;
}

void Layout::OnEnable() {
  node().SetLayout(this);
  answers_ = {};
  QueueArrange();
  node().InvalidateLayout();
}

void Layout::OnDisable() {
  node().SetLayout(nullptr);
  node().InvalidateLayout();
}

void Layout::OnResized() { QueueArrange(); }

void Layout::OnChildPreferredSizeChanged(Node& child) {
  // A layout that is already waiting will ask its children anyway, and a child fixed on both axes
  // cannot change the result.
  if (needsMeasure_ || !child.IsActive() || !Places(child)) return;
  const LayoutItem& item = *Child(child).item;
  if (!item.Fixed(0) || !item.Fixed(1)) Invalidate();
}

bool Layout::Places(const Node& child) const {
  const LayoutItem* item = child.Get<LayoutItem>();
  return !item || !item->IsIgnored();
}

std::vector<Layout::Child> Layout::PlacedChildren() const {
  std::vector<Child> children;
  children.reserve(node().Children().size());
  for (Node* each : node().Children()) {
    if (!each->IsActive()) continue;
    if (const Child child(*each); !child.item->IsIgnored()) children.push_back(child);
  }
  return children;
}

void Layout::Invalidate() {
  // Nothing is queued while the layout is not running; `OnEnable` does that later.
  if (!IsRunning()) {
    answers_ = {};
    return;
  }
  if (!std::exchange(needsMeasure_, true)) toMeasure.emplace_back(this);
  QueueArrange();
}

float Layout::AlignedStart(Align align, float spare) {
  return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

void Layout::QueueArrange() {
  if (!std::exchange(needsArrange_, true)) toArrange.emplace_back(this);
}

void Layout::Remeasure() {
  needsMeasure_ = false;
  const Answers old = std::exchange(answers_, {});
  if (!IsRunning()) return;
  // Measures again only what has been asked for before, the height at the same width as then. If
  // both come out equal, the change stops here and the layouts above are left alone.
  const bool widthChanged = old.width && PreferredWidth() != *old.width;
  const bool heightChanged = old.height && PreferredHeight(old.widthForHeight) != *old.height;
  if (widthChanged || heightChanged) node().InvalidateLayout();
}

void Layout::Rearrange() {
  // The flag is still set while fitting, so a resize reported meanwhile does not queue this layout
  // a second time. It is cleared before `Arrange`, so that later changes count.
  if (IsRunning()) FitToContent();
  needsArrange_ = false;
  if (!IsRunning()) return;
  const Vec2 padding(padding_.left + padding_.right, padding_.top + padding_.bottom);
  Arrange({padding_.left, padding_.top}, glm::max(node().Size() - padding, 0.0f));
}

void Layout::FitToContent() {
  if (fit_ == Fit::None) return;
  // A layout above that places this node decides its size, and fitting here would work against it.
  if (const Layout* above = LayoutOf(*node().Parent()); above && above->Places(node())) return;
  const Child self(node());
  Vec2 size = node().Size();
  // The width comes first because the height is measured for it. `Fit::Height` takes the width as
  // it is.
  if (fit_ != Fit::Height) size.x = self.PreferredWidth();
  if (fit_ != Fit::Width) size.y = self.PreferredHeight(size.x);
  node().SetSize(size);
}

}  // namespace engine
