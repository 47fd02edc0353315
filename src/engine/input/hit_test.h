#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Control;

/// However small a control looks, it takes touches in a square of this side around its centre.
inline constexpr float kLeastTouchSize = 80;

/// The frontmost interface node that stops a touch at `position` (design pixels), or null. Raycast targets, controls
/// and scroll views stop touches, except where they are clipped or their node's opacity is 0.
Node* HitInterface(Vec2 position);

/// The control that a touch on this node presses: the nearest at or above it, but not beyond a scroll view.
Control* ControlOf(Node* node);

/// The part of a scene node that can be touched, in the node's own units. Disable it to let touches through.
class Collider final : public Component {
 public:
  explicit Collider(float radius) : halfSize_(radius, radius), round_(true) {}
  explicit Collider(Vec2 boxSize) : halfSize_(boxSize / 2.0f) {}

  bool Contains(Vec2 worldPoint) const;

  Vec2 center{0, 0};

 private:
  Vec2 halfSize_;
  bool round_ = false;
};

/// The collider that the camera shows at `position` (design pixels), or null. Of several, the one whose centre is
/// nearest.
Collider* HitScene(Vec2 position);

}  // namespace engine
