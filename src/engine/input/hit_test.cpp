/*
 * Finds what lies under a point, in the interface or in the scene. The interface search goes
 * through the placed nodes from the front and ends at the first that stops the touch, remembering
 * on its way the closest control whose enlarged area reaches the point. The scene search compares
 * all the colliders that contain the point.
 */
#include "engine/input/hit_test.h"

#include <limits>
#include <ranges>

#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/input/control.h"
#include "engine/widgets/layout.h"
#include "engine/world.h"

namespace engine {
namespace {

/// A control that is held down keeps a finger that slips this far off it.
constexpr float kSlipMargin = 16;

Control* RunningControl(const Node& node) {
  auto* control = node.Get<Control>();
  return control && control->IsRunning() ? control : nullptr;
}

bool TakesDrags(const Node& node) {
  const auto* draggable = node.Get<Draggable>();
  return draggable && (draggable->MovesAlong({1, 0}) || draggable->MovesAlong({0, 1}));
}

Rect BoxOf(const PlacedNode& placed) { return placed.toDesign.Apply(placed.node->LocalRect()); }

bool StopsTouchAt(const PlacedNode& placed, Vec2 position) {
  const Node& node = *placed.node;
  const Rect box = BoxOf(placed);
  // Contains counts the edges as inside, so a box without area could still be hit if it were not
  // ruled out here.
  if (box.IsEmpty() || !box.Contains(position)) return false;
  const Graphic* graphic = node.graphic();
  return (graphic && graphic->Enabled() && graphic->raycastTarget) || RunningControl(node) || TakesDrags(node);
}

bool MarginReaches(const PlacedNode& placed, Vec2 position) {
  const Rect box = BoxOf(placed);
  const auto reaches = [&](float margin) {
    // A control of 40 by 100 reaches 40 and 50 from its centre with no margin, and 40 and 66 with
    // the slip margin.
    const Vec2 reach = glm::max(box.Size() / 2.0f + margin, kLeastTouchSize / 2);
    return Rect{box.Center() - reach, box.Center() + reach}.Contains(position);
  };
  // A control that is clipped away entirely gets no margin either.
  if (!reaches(kSlipMargin) || box.Intersection(placed.clip).IsEmpty()) return false;
  const Control* control = RunningControl(*placed.node);
  // The slip margin counts just for a control that is already pressed; others need the point
  // within the plain touch area.
  return control && control->Interactable() && (control->CurrentState() == Control::State::Pressed || reaches(0));
}

float DistanceTo(const Rect& box, Vec2 position) {
  return glm::distance(position, glm::clamp(position, box.min, box.max));
}

}  // namespace

Node* HitInterface(Vec2 position) {
  Layout::Flush();
  // `nearby` points into this list, so the list must stay unchanged until the return.
  const std::vector<PlacedNode> nodes = InterfaceNodes();
  const PlacedNode* nearby = nullptr;
  for (const PlacedNode& placed : std::views::reverse(nodes)) {
    if (placed.opacity <= 0 || !placed.clip.Contains(position)) continue;
    if (StopsTouchAt(placed, position)) {
      // A small control's margin takes touches from what it lies on, but not from a control beside it.
      const Control* control = ControlOf(placed.node);
      const bool liesOnIt = nearby && (!control || control->node().WorldRect().Contains(BoxOf(*nearby).Center()));
      return liesOnIt ? nearby->node : placed.node;
    }
    if (!MarginReaches(placed, position)) continue;
    // On equal distance the earlier find stays, which is the one further to the front.
    if (!nearby || DistanceTo(BoxOf(placed), position) < DistanceTo(BoxOf(*nearby), position)) nearby = &placed;
  }
  return nearby ? nearby->node : nullptr;
}

Control* ControlOf(Node* node) {
  for (; node; node = node->Parent()) {
    // Tested before the drag check, so a node that is both a control and a draggable still yields
    // its control.
    if (Control* control = RunningControl(*node)) return control;
    if (TakesDrags(*node)) break;
  }
  return nullptr;
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Transform toWorld = node().LocalToWorld();
  // A map of scale 0 has an inverse that sends every point to the origin, which would then seem to
  // be inside.
  if (toWorld.Apply(Rect{-halfSize_, halfSize_}).IsEmpty()) return false;
  // Compares in the node's own units, so turns and scales need no special case: at scale 2, a
  // radius of 1 reaches 2 world units.
  const Vec2 point = toWorld.Inverse().Apply(worldPoint) - center;
  return round_ ? glm::length(point) <= halfSize_.x : Rect{-halfSize_, halfSize_}.Contains(point);
}

Collider* HitScene(Vec2 position) {
  const Vec2 point = Camera::DesignToWorld(position);
  Collider* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  World::FindNode([&](const Node& node) {
    auto* collider = node.Get<Collider>();
    if (!collider || !collider->IsRunning() || !collider->Contains(point)) return false;
    const float distance = glm::distance(point, node.LocalToWorld().Apply(collider->center));
    if (distance < least) {
      least = distance;
      nearest = collider;
    }
    // False even after a hit, so that the search goes on to colliders that may be nearer.
    return false;
  });
  return nearest;
}

}  // namespace engine
