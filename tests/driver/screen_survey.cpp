/*
 * Reports what is on the screen, as matches of one target or as a survey of the whole. Both entry
 * points take a `ShownTree` and derive everything from that one tree, so the parts of an answer
 * agree with each other. Texts and controls come from the shown entries alone, whereas the search
 * for problems walks all entries, because a control outside the screen is a problem precisely when
 * it cannot be seen.
 */
#include "driver/screen_survey.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "driver/shown_tree.h"
#include "engine/drawing/image.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/text.h"
#include "engine/input/hit_test.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/world.h"
#include "framework/dialog.h"
#include "platform/text.h"

using engine::Node;
using engine::Rect;
using Entry = ShownTree::Entry;

namespace {

// Looked for anywhere in a label's text, as the sign that a text key had no translation to show.
constexpr std::string_view kMissingTextMark = "NOKey_";

// Null when the node has no such component or when the component is not running, so callers need
// one test for both.
template <class T>
T* Running(const Entry& entry) {
  T* component = entry.node->Get<T>();
  return component && component->IsRunning() ? component : nullptr;
}

// The tolerance widens the outer box on every side, so rounding at an edge does not count as
// sticking out.
bool Encloses(const Rect& outer, const Rect& inner, float tolerance = 1) {
  const Rect loose{outer.min - tolerance, outer.max + tolerance};
  return loose.Contains(inner.min) && loose.Contains(inner.max);
}

std::vector<std::string> TextsAtOrBelow(const ShownTree& tree, const Entry& entry) {
  std::vector<std::string> texts;
  for (const Entry* each : tree.ShownAtOrBelow(entry)) {
    const auto* label = Running<engine::Text>(*each);
    if (label && !label->text().empty()) texts.push_back(label->PlainText());
  }
  return texts;
}

// A field or label speaks for itself; only a node with neither, such as a button, is described by
// the labels below it.
std::string TextOf(const ShownTree& tree, const Entry& entry) {
  if (const auto* field = Running<engine::InputField>(entry)) return field->label->text();
  if (const auto* label = Running<engine::Text>(entry)) return label->PlainText();
  return platform::Join(TextsAtOrBelow(tree, entry), "\n");
}

std::vector<std::string> OpenDialogs(const ShownTree& tree) {
  // Sorted by drawing order, so the top dialog comes last; dialogs of equal order stay in tree
  // order.
  std::multimap<int, std::string> byOrder;
  for (const Entry& entry : tree.All()) {
    const auto* dialog = entry.node->Get<Tarnwell::Dialog>();
    if (dialog && !dialog->IsClosing()) byOrder.emplace(entry.sortingOrder, ShortClassName(*dialog));
  }
  std::vector<std::string> names;
  for (const auto& [order, name] : byOrder) names.push_back(name);
  return names;
}

std::vector<std::string> TappableControls(const ShownTree& tree) {
  // Remembers the answer per entry, since all the scrolled away cells of a list ask about the same
  // list.
  std::map<const Entry*, bool> known;
  // A tap scrolls its target into view first, so for what is scrolled away it is the list that must be in reach.
  const auto isInReach = [&](const Entry* entry) {
    while (entry->scrollView && !entry->clip.Contains(entry->box.Center())) entry = &tree.Of(entry->scrollView->node());
    // By now `entry` may be a list instead of the control: a cell whose centre is outside the clip
    // hands the question to its scroll view, and on to an outer one if that is scrolled away too.
    if (!known.contains(entry)) known[entry] = !tree.Obstacle(*entry);
    return known[entry];
  };
  std::vector<std::string> targets;
  for (const Entry* entry : tree.ShownAtOrBelow(tree.All().front())) {
    const auto* control = Running<engine::Control>(*entry);
    if (control && control->Interactable() && isInReach(entry)) targets.push_back(tree.TargetOf(*entry));
  }
  return targets;
}

/// A layout gives a wrapped label the height that it needs, even where the layout itself has less.
bool SpillsFromItsLayout(const Entry& entry, const engine::Text& label) {
  const Node& node = *entry.node;
  const Node& parent = *node.Parent();
  const auto* item = node.Get<engine::LayoutItem>();
  // A scroll view's content is meant to be larger than its view, and an ignored item is not placed
  // by the layout, so neither can spill.
  const bool isPlaced = parent.Layout() && !parent.Get<engine::ScrollView>() && !(item && item->IsIgnored());
  if (!isPlaced || entry.sliding || node.Scale() != engine::Vec2(1, 1) || label.text().empty()) return false;
  // Both boxes are compared in the parent's coordinates. Half the font size is forgiven: 12 units
  // for a label of size 24.
  return !Encloses(parent.LocalRect(), node.LocalToParent().Apply(node.LocalRect()), label.FontSize() / 2);
}

std::optional<std::string> LabelProblem(const Entry& entry) {
  auto* label = Running<engine::Text>(entry);
  if (!label) return std::nullopt;
  // Tested before the size, so a label is noted once and for the cause that matters more.
  if (label->text().find(kMissingTextMark) != std::string::npos) {
    return fmt::format("\"{}\" has no row in the texts table", label->text());
  }
  if (!label->Fits() || SpillsFromItsLayout(entry, *label)) {
    return fmt::format("\"{}\" does not fit its box", label->PlainText());
  }
  return std::nullopt;
}

template <class Picture>
std::optional<std::string> PictureProblem(const Entry& entry) {
  const auto* picture = Running<Picture>(entry);
  if (!picture || !picture->sprite.IsMissing()) return std::nullopt;
  return fmt::format("the picture \"{}\" is missing", picture->sprite.Name());
}

bool IsControlOffScreen(const Entry& entry) {
  if (!Running<engine::Control>(entry) || entry.scrollView || entry.sliding || entry.opacity <= 0) return false;
  const Rect screen = engine::screen::VisibleRect();
  // Sticking out in part is enough to be reported, but a control that covers the whole screen,
  // such as a full backdrop, is larger on purpose and passes.
  return !Encloses(screen, entry.box) && !Encloses(entry.box, screen);
}

std::vector<std::string> Problems(const ShownTree& tree) {
  std::vector<std::string> problems;
  for (const Entry& entry : tree.All()) {
    const auto note = [&](std::string_view problem) {
      problems.push_back(fmt::format("{}: {}", tree.TargetOf(entry), problem));
    };
    // Has to come before the `shown` test, which would skip a control that lies wholly outside.
    if (IsControlOffScreen(entry)) note("the control is outside the screen");
    if (!entry.shown) continue;
    for (const auto check : {LabelProblem, PictureProblem<engine::Image>, PictureProblem<engine::SpriteRenderer>}) {
      if (const std::optional<std::string> problem = check(entry)) note(*problem);
    }
  }
  return problems;
}

}  // namespace

std::vector<ShownNode> FindShown(std::string_view target) {
  const ShownTree tree;
  std::vector<ShownNode> found;
  for (const Entry* entry : tree.Find(target)) {
    // Design y grows upwards and window y downwards, so the top left corner takes the smallest x
    // and the largest y.
    const engine::Vec2 topLeft = engine::screen::DesignToWindow({entry->box.min.x, entry->box.max.y});
    const engine::Vec2 size = entry->box.Size() * engine::screen::Scale();
    const engine::Control* control = engine::ControlOf(entry->node);
    // A node without a control counts as enabled, so `enabled` is false only where a control
    // refuses input.
    found.push_back({.node = entry->node,
                     .text = TextOf(tree, *entry),
                     .rect = {topLeft.x, topLeft.y, size.x, size.y},
                     .enabled = !control || control->Interactable()});
  }
  return found;
}

ScreenSurvey SurveyScreen() {
  const ShownTree tree;
  return {.scene = engine::World::SceneName(),
          .dialogs = OpenDialogs(tree),
          .texts = TextsAtOrBelow(tree, tree.All().front()),
          .controls = TappableControls(tree),
          .problems = Problems(tree)};
}
