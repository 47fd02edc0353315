#pragma once

#include <glm/vec3.hpp>
#include <vector>

/// Points on a cubic Bézier curve.
class Bezier {
 public:
  static glm::vec3 CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  }

  /// `division` points at even steps of t, without the start and with the end.
  static std::vector<glm::vec3> MakeBezierPoints(glm::vec3 startPosition, glm::vec3 endPosition, glm::vec3 startTangent,
                                                 glm::vec3 endTangent, int division) {
    std::vector<glm::vec3> points;
    for (int i = 1; i <= division; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(division);
      points.push_back(CalculateBezierPoint(t, startPosition, startTangent, endTangent, endPosition));
    }
    return points;
  }
};
