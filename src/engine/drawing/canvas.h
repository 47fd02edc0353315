#pragma once

#include "engine/drawing/draw_order.h"

namespace engine {

/// The top of a piece of interface. Its node covers the visible area, and all below it is laid out in design pixels and
/// drawn over the scene. Canvases are drawn by sorting order. One inside another keeps its own rectangle and only
/// changes the order.
class Canvas final : public DrawModifier {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  void OnCreate() override { CoverVisibleArea(); }
  void OnEnable() override { CoverVisibleArea(); }
  void Update() override;
  void Modify(DrawState& state) const override;

  int sortingOrder;

 private:
  void CoverVisibleArea();

  Vec2 covered_{0, 0};
};

}  // namespace engine
