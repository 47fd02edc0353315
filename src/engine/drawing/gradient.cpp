/*
 * Stretches a ramp one texel wide over the node, and makes a new one only when either end colour
 * has changed.
 */
#include "engine/drawing/gradient.h"

#include "engine/drawing/painter.h"
#include "engine/node.h"

namespace engine {
namespace {

constexpr int kSteps = 256;

Bitmap Ramp(const Color& top, const Color& bottom) {
  Bitmap ramp({1, kSteps});
  for (int row = 0; row < kSteps; ++row) {
    // Dividing by 255 makes row 0 exactly `top` and row 255 exactly `bottom`.
    const Color color = Lerp(top, bottom, static_cast<float>(row) / (kSteps - 1));
    ramp.pixels[row] = PackArgb(Premultiplied(color));
  }
  return ramp;
}

}  // namespace

void Gradient::Draw(Painter& painter) {
  if (!texture_ || textureTop_ != topColor || textureBottom_ != bottomColor) {
    textureTop_ = topColor;
    textureBottom_ = bottomColor;
    // Captures copies, so the ramp keeps the colours it was made for.
    texture_ = std::make_unique<Texture>([top = topColor, bottom = bottomColor] { return Ramp(top, bottom); });
  }
  painter.DrawRect({.texture = *texture_, .color = color, .texelsPerPixel = 1}, node().LocalRect());
}

}  // namespace engine
