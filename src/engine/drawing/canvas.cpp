/*
 * Fits an outermost canvas to the visible area and switches what is drawn below it to interface.
 */
#include "engine/drawing/canvas.h"

#include "engine/drawing/screen.h"
#include "engine/node.h"

namespace engine {

void Canvas::Update() {
  if (covered_ != screen::VisibleSize()) CoverVisibleArea();
}

void Canvas::Modify(DrawState& state) const {
  // Drops the camera's transform once; a nested canvas keeps the one built up so far.
  if (!state.isInterface) state.toDesign = node().LocalToWorld();
  state.isInterface = true;
  state.sortingOrder = sortingOrder;
}

void Canvas::CoverVisibleArea() {
  covered_ = screen::VisibleSize();
  const Node* parent = node().Parent();
  if (!parent || !parent->GetInParents<Canvas>()) node().SetSize(covered_);
}

}  // namespace engine
