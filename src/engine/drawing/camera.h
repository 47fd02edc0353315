#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

/// The eye on the scene: its node's world position is in the middle of the screen. Without one, the origin is, at 100
/// design pixels to a world unit.
class Camera final : public Component {
 public:
  static constexpr Color kDefaultBackground = Color::Hex(0x000000);

  /// The camera that was enabled last and still runs, or null.
  static Camera* Main();

  /// Conversions through the main camera. `screen` converts between design pixels and window pixels.
  static Transform WorldToDesign();
  static Vec2 WorldToDesign(Vec2 point) { return WorldToDesign().Apply(point); }
  static Vec2 DesignToWorld(Vec2 point) { return WorldToDesign().Inverse().Apply(point); }
  static Vec2 WindowToWorld(Vec2 pixel);

  /// Half the visible height in world units. When the window changes shape it is the width that stays.
  float OrthographicSize() const;
  void SetOrthographicSize(float size);

  void OnEnable() override;
  void OnDisable() override;

  Color backgroundColor = kDefaultBackground;

 private:
  float pixelsPerUnit_ = kPixelsPerUnit;
};

}  // namespace engine
