#pragma once

#include <functional>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"
#include "engine/task.h"

namespace engine {

class Graphic;
class Node;

/// A running change of one value, which ends with its target. It eases out unless told otherwise:
/// `tween::Fade(node, 0, 0.3).SetDelay(1).OnComplete(...)`.
class Tween : public Task {
 public:
  using Task::Task;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);

  /// Runs `count` times, or for ever when that is negative; every other run backwards if `yoyo`.
  Tween& SetLoops(int count, bool yoyo = false);

  /// Ignores the time scale.
  Tween& UseRealTime();

  /// Called when the tween has run to its end, and not when it is cancelled.
  Tween& OnComplete(std::function<void()> call);
};

/// Each tween starts from the value that its target has when the delay is over.
namespace tween {

/// Calls `apply` every frame with the eased share of the time, from 0 to 1.
Tween Value(Object& owner, double seconds, std::function<void(float)> apply);

Tween Move(Node& node, Vec2 position, double seconds);
Tween Offset(Node& node, Vec2 offset, double seconds);
Tween Scale(Node& node, float scale, double seconds);
Tween Rotate(Node& node, float degrees, double seconds);
Tween Fade(Node& node, float opacity, double seconds);
Tween Tint(Graphic& graphic, Color color, double seconds);

/// Moves at an even pace along a Catmull-Rom curve through the points, which are world positions.
Tween Path(Node& node, std::vector<Vec2> points, double seconds);

/// Stops every tween of that target where it is.
void Kill(const Object& owner);

}  // namespace tween
}  // namespace engine
