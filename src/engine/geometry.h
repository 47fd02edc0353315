#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

/// A point or a size. X grows to the right and y upwards.
using Vec2 = glm::vec2;

inline constexpr Vec2 kDesignSize{750, 1334};

/// Design pixels in one world unit of the scene.
inline constexpr float kPixelsPerUnit = 100;

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Axes(float sides, float ends) { return {sides, ends, sides, ends}; }
};

/// An affine map: the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns anticlockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }

  /// The upright box around the image of a rectangle.
  Rect Apply(const Rect& rect) const;

  /// The map that undoes this one. A map of scale 0 gives one that sends everything to the origin.
  Transform Inverse() const;

  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

/// Channels from 0 to 1; the alpha is not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Places in a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

}  // namespace engine
