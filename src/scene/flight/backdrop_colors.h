#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {
class Camera;
class Gradient;
}  // namespace engine

/// Makes its node a sheet of 6 by 12 world units that blends from one colour to another.
class GradientBackground final : public engine::Component {
 public:
  void OnCreate() override;

  engine::Color topColor{0, 0, 1, 1};
  engine::Color bottomColor{1, 1, 1, 1};
};

/// Blends the main camera's background through a ring of colours.
class BGColorChanger final : public engine::Component {
 public:
  void OnStart() override;
  void Update() override;

  /// Jumps to any colour but the last.
  void ChangeBGColor();

  /// Seconds from one colour to the next.
  float Interval = 2;
  std::vector<engine::Color> Colors = std::vector<engine::Color>(8);

 private:
  double mTime = 0;
  engine::Ref<engine::Camera> ThisCarm;
  size_t _index = 0;
};

/// Keeps the two ends of the line on its node in these colours.
class LRColorChanger final : public engine::Component {
 public:
  void OnStart() override;
  void Update() override;

  engine::Color startColor{0, 0, 1, 1};
  engine::Color endColor{0, 1, 0, 1};

 private:
  engine::Ref<engine::Gradient> renderer;
};
