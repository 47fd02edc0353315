/*
 * Walks the node tree from the root, building each node's draw state from its parent's, and
 * collects what is to be drawn or placed. Parents are visited before their children, and the
 * stable sorts keep that order among equals.
 */
#include "engine/drawing/draw_order.h"

#include <algorithm>

#include "engine/drawing/camera.h"
#include "engine/drawing/screen.h"
#include "engine/world.h"

namespace engine {
namespace {

DrawState SceneState() { return {.toDesign = Camera::WorldToDesign(), .clip = screen::VisibleRect()}; }

template <class Visit>
void Walk(Node& node, const DrawState& parentState, const Visit& visit) {
  // An inactive node hides its whole subtree.
  if (!node.IsActiveInTree()) return;
  const DrawState state = DrawStateBelow(parentState, node);
  visit(node, state);
  for (Node* child : node.Children()) Walk(*child, state, visit);
}

}  // namespace

void RectMask::Modify(DrawState& state) const {
  // Intersecting can only shrink the clip, so nested masks add up.
  state.clip = state.clip.Intersection(state.toDesign.Apply(node().LocalRect()));
}

std::vector<DrawItem> DrawOrder() {
  std::vector<DrawItem> items;
  Walk(World::Root(), SceneState(), [&](const Node& node, const DrawState& state) {
    if (Graphic* graphic = node.graphic(); graphic && graphic->Enabled()) items.push_back({state, graphic});
  });
  // False sorts before true, so the scene comes first and the interface over it, each by sorting
  // order.
  std::ranges::stable_sort(items, {},
                           [](const DrawItem& item) { return std::pair(item.isInterface, item.sortingOrder); });
  return items;
}

std::vector<PlacedNode> InterfaceNodes() {
  std::vector<PlacedNode> nodes;
  Walk(World::Root(), SceneState(), [&](Node& node, const DrawState& state) {
    if (state.isInterface) nodes.push_back({state, &node});
  });
  std::ranges::stable_sort(nodes, {}, &PlacedNode::sortingOrder);
  return nodes;
}

DrawState DrawStateBelow(DrawState state, const Node& node) {
  // Done before the modifiers run, since RectMask and Canvas read the node's own transform or
  // replace it.
  state.toDesign = state.toDesign * node.LocalToParent();
  state.opacity *= node.Opacity();
  for (const auto& component : node.Components()) {
    if (component.get() == node.graphic() || !component->Enabled()) continue;
    if (const auto* modifier = dynamic_cast<const DrawModifier*>(component.get())) modifier->Modify(state);
  }
  return state;
}

DrawState DrawStateOf(const Node& node) {
  // Recurses up to the root and applies the states on the way back down, as Walk does, but without
  // asking whether the nodes are active.
  return DrawStateBelow(node.Parent() ? DrawStateOf(*node.Parent()) : SceneState(), node);
}

}  // namespace engine
