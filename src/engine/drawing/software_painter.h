#pragma once

#include "engine/drawing/bitmap.h"
#include "engine/drawing/painter.h"

namespace engine {

/// Paints into memory what the graphics card would paint into the window.
class SoftwarePainter final : public Painter {
 public:
  /// The target stands for the part of the window whose top left corner is `origin`.
  explicit SoftwarePainter(Bitmap& target, glm::ivec2 origin = {0, 0}) : target_(target), origin_(origin) {}

 private:
  void Clear() override;
  void Fill(const Patch& patch) override;

  Bitmap& target_;
  glm::ivec2 origin_;
  /// Holds a patch between its tinting and its blending.
  Bitmap scratch_;
};

}  // namespace engine
