#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/drawing/owned.h"
#include "engine/drawing/painter.h"

namespace engine {

/// Paints into a window with the graphics card. Shapes that follow each other on one texture go to it together.
class GpuPainter final : public Painter {
 public:
  /// Null when no graphics card can serve the window.
  static std::unique_ptr<GpuPainter> Create(SDL_Window* window);

  explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GpuPainter() override;

  glm::ivec2 OutputSize() const;

  /// Shows what has been painted since `BeginFrame`.
  void Present();
  /// Gives that instead of showing it.
  Bitmap ReadBack();

 private:
  void Clear() override;
  void Fill(const Patch& patch) override;
  void Upload(Texture::Level& level);
  void Flush();

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;

  std::shared_ptr<void> batchTexture_;
  Rect batchClip_;
  std::vector<SDL_Vertex> batch_;
};

}  // namespace engine
