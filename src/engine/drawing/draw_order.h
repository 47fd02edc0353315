#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Graphic;

/// How a node is drawn, as it follows from the nodes above it.
struct DrawState {
  /// From the node's own coordinates to design pixels, through the camera for a scene node.
  Transform toDesign;
  /// Nothing is seen, or can be touched, outside this. In design pixels.
  Rect clip;
  float opacity = 1;
  /// Whether it is below a canvas. The interface is drawn over the whole scene.
  bool isInterface = false;
  int sortingOrder = 0;
};

/// A component that changes how its node and all below it are drawn.
class DrawModifier : public Component {
 public:
  virtual void Modify(DrawState& state) const = 0;
};

/// Draws its node and all below it before those of a higher order and after those of a lower one, wherever they are in
/// the tree. Without one, the order is 0.
class SortingGroup final : public DrawModifier {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) {}
  void Modify(DrawState& state) const override { state.sortingOrder = sortingOrder; }

  int sortingOrder;
};

/// Cuts its node and all below it to the upright box around the node's rectangle.
class RectMask final : public DrawModifier {
 public:
  void Modify(DrawState& state) const override;
};

struct DrawItem : DrawState {
  Graphic* graphic = nullptr;
};

/// Every enabled graphic on an active node, back to front: the scene, then the interface, each by sorting order and
/// then in tree order. Transparent and clipped ones are included. It walks the whole tree.
std::vector<DrawItem> DrawOrder();

struct PlacedNode : DrawState {
  Node* node = nullptr;
};

/// Every active node of the interface, with or without a graphic, in the same order.
std::vector<PlacedNode> InterfaceNodes();

/// How one node is drawn.
DrawState DrawStateOf(const Node& node);
/// The same, for a caller that knows the `state` of its parent.
DrawState DrawStateBelow(DrawState state, const Node& node);

}  // namespace engine
