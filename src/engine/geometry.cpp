/*
 * Builds, applies and inverts affine maps.
 */
#include "engine/geometry.h"

#include <cmath>

namespace engine {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values cover all four corners under any turn or mirroring: a 2 by 2 square turned by
  // 45 degrees reaches 1.41 each way.
  const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
  const Vec2 center = Apply(rect.Center());
  return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // The old origin must map back to zero: with scale 2 and origin 10, the inverse has scale 0.5
  // and origin -5.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace engine
