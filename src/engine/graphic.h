#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Painter;

/// A component that is drawn. A node has at most one.
class Graphic : public Component {
 public:
  /// Draws in the node's own coordinates.
  virtual void Draw(Painter& painter) = 0;

  /// The size that shows all of it, when it may be at most `width` wide.
  virtual Vec2 PreferredSize(float /*width*/) { return {0, 0}; }

  Color color;

  /// Whether a touch on the node's rectangle stops here.
  bool raycastTarget = false;
};

}  // namespace engine
