#pragma once

#include "engine/drawing/texture.h"
#include "engine/graphic.h"

namespace engine {

/// Fills its node's rectangle with a blend from one colour at the top to another at the bottom. A narrow one is a line.
class Gradient final : public Graphic {
 public:
  explicit Gradient(Color top = {}, Color bottom = {}) : topColor(top), bottomColor(bottom) {}

  void Draw(Painter& painter) override;

  Color topColor;
  Color bottomColor;

 private:
  std::unique_ptr<Texture> texture_;
  Color textureTop_;
  Color textureBottom_;
};

}  // namespace engine
