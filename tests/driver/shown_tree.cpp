/*
 * Flattens the active part of the node tree into one pre-order list and answers questions about
 * targets from it. The constructor flushes the layout before Collect walks the tree, so boxes and
 * draw states belong to that moment. A subtree is an unbroken run of entries, which makes a search
 * below a node a plain scan and lets entry addresses stand for tree order. Find turns a target
 * into entries, TargetOf goes the other way, and Obstacle asks the live hit test what lies at an
 * entry's centre. WhyNotShown searches the live nodes, since the snapshot leaves inactive ones
 * out.
 */
#include "driver/shown_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <typeindex>

#include "driver/driver_error.h"
#include "engine/fault.h"
#include "engine/input/hit_test.h"
#include "engine/widgets/scroll_view.h"
#include "engine/world.h"
#include "framework/dialog.h"
#include "platform/text.h"

using engine::Node;

namespace {

/// One part of a target: `name` or `name[index]`.
struct Step {
  // `Row[2]` gives the name `Row`; the number is read from just after the bracket, and exactly `]`
  // must remain. So `Row[]`, `Row[-1]` and `Row[2]x` throw, as does an empty name.
  Step(std::string_view text, std::string_view target) : name(text.substr(0, text.find('['))) {
    text.remove_prefix(name.size());
    bool wellFormed = !name.empty();
    if (!text.empty()) {
      const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), index.emplace());
      wellFormed &= error == std::errc() && std::string_view(end, text.end()) == "]";
    }
    if (!wellFormed) throw DriverError("'{}' is not a target: write Class, Class[2] or Class/name", target);
  }

  // An index past the end gives no match rather than an error, and without an index all matches
  // stay.
  ShownTree::Entries Pick(ShownTree::Entries matches) const {
    if (!index) return matches;
    return *index < matches.size() ? ShownTree::Entries{matches[*index]} : ShownTree::Entries{};
  }

  std::string name;
  std::optional<size_t> index;
};

std::vector<Step> StepsOf(std::string_view target) {
  std::vector<Step> steps;
  for (const std::string& part : platform::Split(target, '/')) steps.emplace_back(part, target);
  return steps;
}

bool Carries(const Node& node, std::string_view className) {
  return std::ranges::any_of(node.Components(), [&](const auto& each) { return ShortClassName(*each) == className; });
}

// The comparisons are strict, so a box that merely touches the clip's edge does not overlap it.
bool Overlaps(const engine::Rect& box, const engine::Rect& clip) {
  return glm::all(glm::greaterThan(box.max, clip.min)) && glm::all(glm::lessThan(box.min, clip.max));
}

/// Whether a component is a screen, dialog or cell of the game, rather than a helper that any node may carry.
bool NamesItsNode(const engine::Component& component) {
  const std::string name = engine::ClassName(component);
  // This comes before the prefixes, because a dialog class whose own name begins with `Tarnwell::`
  // would otherwise be turned down.
  if (dynamic_cast<const Tarnwell::Dialog*>(&component)) return true;
  for (std::string_view helpers : {"engine::", "kit::", "templates::", "Tarnwell::", "(anonymous"}) {
    if (name.starts_with(helpers)) return false;
  }
  return true;
}

// The search begins at the parent, so a node's own components do not count. The nearest ancestor
// with a naming component wins; without one the result is null.
const engine::Component* HolderOf(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    for (const auto& component : above->Components()) {
      if (NamesItsNode(*component)) return component.get();
    }
  }
  return nullptr;
}

// The entry must be among the matches, as its position there becomes the index. A sole match needs
// no index.
std::string Indexed(std::string_view name, const ShownTree::Entries& matches, const ShownTree::Entry& entry) {
  if (matches.size() == 1) return std::string(name);
  return fmt::format("{}[{}]", name, std::ranges::find(matches, &entry) - matches.begin());
}

/// Searches inactive nodes too.
const Node* FindAnywhere(const Node& node, const std::function<bool(const Node&)>& test) {
  if (test(node)) return &node;
  for (const Node* child : node.Children()) {
    if (const Node* found = FindAnywhere(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

const std::string& ShortClassName(const engine::Component& component) {
  static std::unordered_map<std::type_index, std::string> names;
  // `typeid` gives the dynamic type, so a base reference still finds the right name. References
  // into an unordered map survive later insertions, so the returned one stays good.
  std::string& name = names[typeid(component)];
  if (name.empty()) name = platform::Split(engine::ClassName(component), ':').back();
  return name;
}

ShownTree::ShownTree() {
  engine::Layout::Flush();
  Node& root = engine::World::Root();
  // The parent made up here has no node and counts as shown, so the root starts with no scroll
  // view and no shift.
  Collect(root, {{engine::DrawStateOf(root)}});
}

void ShownTree::Collect(Node& node, const Entry& parent) {
  Entry entry{{engine::DrawStateBelow(parent, node), &node}};
  entry.box = entry.toDesign.Apply(node.LocalRect());
  entry.sliding = parent.sliding || node.Offset() != engine::Vec2(0, 0);
  entry.scrollView = parent.scrollView;
  auto* view = parent.node ? parent.node->Get<engine::ScrollView>() : nullptr;
  // Only the content node takes on the view; its siblings, and all below them, keep the outer one.
  if (view && &view->Content() == &node) entry.scrollView = view;

  // A node in a scroll view, outside the interface or with an empty box takes its parent's answer.
  // That keeps a row that is scrolled away shown. Others are tested alone, so a node inside the
  // clip can be shown although its parent is not.
  const bool hasPlaceOfItsOwn = entry.isInterface && !entry.scrollView && !entry.box.IsEmpty();
  const bool shrunk = node.Scale().x == 0 || node.Scale().y == 0;
  entry.shown = entry.opacity > 0 && !shrunk && (hasPlaceOfItsOwn ? Overlaps(entry.box, entry.clip) : parent.shown);

  // An index is kept rather than a reference, because the recursion appends to the vector and may
  // move it. With index 4 and three nodes below, the size ends at 8 and the count is 4.
  const size_t index = entries_.size();
  indices_[&node] = index;
  entries_.push_back(entry);
  for (Node* child : node.Children()) {
    if (child->IsActiveInTree()) Collect(*child, entry);
  }
  entries_[index].count = entries_.size() - index;
}

// The entry must be the one inside the snapshot, not a copy, because the scan reads on from its
// address.
ShownTree::Entries ShownTree::ShownAtOrBelow(const Entry& entry) const {
  Entries shown;
  for (const Entry& each : std::span(&entry, entry.count)) {
    if (each.shown) shown.push_back(&each);
  }
  return shown;
}

ShownTree::Entries ShownTree::OfClass(std::string_view name) const {
  Entries matches = ShownAtOrBelow(entries_.front());
  std::erase_if(matches, [&](const Entry* each) { return !Carries(*each->node, name); });
  return matches;
}

ShownTree::Entries ShownTree::Named(const Entries& holders, std::string_view name) const {
  Entries matches;
  for (const Entry* holder : holders) {
    for (const Entry* each : ShownAtOrBelow(*holder)) {
      // Holders may be nested, and then their subtrees overlap. If the holder at 5 lies below the
      // one at 3, a match at 6 turns up twice; the second time its address is not past the last
      // match, so it is skipped.
      const bool isNew = matches.empty() || each > matches.back();
      if (isNew && each->node->name == name) matches.push_back(each);
    }
  }
  return matches;
}

ShownTree::Entries ShownTree::Find(std::string_view target) const {
  const std::vector<Step> steps = StepsOf(target);
  Entries matches = steps[0].Pick(OfClass(steps[0].name));
  // The index applies to the matches of all holders together: with one `label` in each of two
  // `Row`s, `Row/label[1]` is the second row's.
  for (const Step& step : std::span(steps).subspan(1)) matches = step.Pick(Named(matches, step.name));
  return matches;
}

std::string ShownTree::TargetOf(const Entry& entry) const {
  const engine::Component* holder = HolderOf(*entry.node);
  // A holder is an ancestor of a collected node, so it was collected too and Of finds it.
  const bool isHeld = holder && Of(holder->node()).shown;
  // The node then serves as its own holder, which works because Named also looks at the holder
  // itself.
  if (!isHeld) holder = entry.node->Components().empty() ? nullptr : entry.node->Components().back().get();
  if (!holder || !entry.shown) return entry.node->Path();

  const Entry& holderEntry = Of(holder->node());
  const std::string& className = ShortClassName(*holder);
  return Indexed(className, OfClass(className), holderEntry) + "/" +
         Indexed(entry.node->name, Named({&holderEntry}, entry.node->name), entry);
}

std::optional<std::string> ShownTree::Obstacle(const Entry& entry) const {
  const engine::Control* control = engine::ControlOf(entry.node);
  if (control && !control->Interactable()) return "is disabled";
  if (!entry.clip.Contains(entry.box.Center())) return "is out of view";
  Node* hit = engine::HitInterface(entry.box.Center());
  // A hit on another node of the same control, such as its label, still reaches it.
  if (control && engine::ControlOf(hit) == control) return std::nullopt;
  if (!hit) return control ? std::optional<std::string>("takes no touches") : std::nullopt;

  // The hit comes from the live tree, and Of throws for a node that was not collected.
  const Entry& cover = Of(*hit);
  const bool isPartOfIt = &cover >= &entry && &cover < &entry + entry.count;
  // Sorting order decides first and tree order second: an entry at place 9 with order 0 is behind
  // one at place 4 with order 1.
  const bool isBehindIt =
      entry.isInterface && std::pair(cover.sortingOrder, &cover) < std::pair(entry.sortingOrder, &entry);
  if (!control && (isPartOfIt || isBehindIt)) return std::nullopt;
  return "is covered by " + TargetOf(cover);
}

std::string WhyNotShown(std::string_view target) {
  const std::vector<Step> steps = StepsOf(target);
  const std::string& className = steps[0].name;
  const Node* node = FindAnywhere(engine::World::Root(), [&](const Node& each) { return Carries(each, className); });
  if (!node) return fmt::format("{} is not shown: there is no {}", target, className);
  for (const Step& step : std::span(steps).subspan(1)) {
    node = FindAnywhere(*node, [&](const Node& each) { return each.name == step.name; });
    if (!node) return fmt::format("{} is not shown: {} has no node named {}", target, className, step.name);
  }
  if (steps[0].index) {
    const size_t count = ShownTree().Find(className).size();
    // For `Row[2]` with two shown, 2 <= 2 holds and the text says only 2 are.
    if (count <= *steps[0].index) return fmt::format("{} is not shown: only {} of {} are", target, count, className);
  }
  return fmt::format("{} is hidden", target);
}
