/*
 * Turns patches into textured triangles and hands them to SDL in batches. `Fill` uploads a level
 * on first use and appends vertices as long as texture and clip stay the same; a change of either
 * flushes what has gathered. `Present` and `ReadBack` flush first, since the last batch would
 * otherwise still be waiting in memory. A batch holds only shapes that follow each other, so the
 * back to front order is kept.
 */
#include "engine/drawing/gpu_painter.h"

namespace engine {
namespace {

/// The source's colour is taken as it is, already multiplied. A source whose alpha is 0 is therefore simply added.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<GpuPainter> GpuPainter::Create(SDL_Window* window) {
  constexpr int kFirstThatWorks = -1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, kFirstThatWorks, SDL_RENDERER_ACCELERATED);
  if (!renderer) return nullptr;
  auto painter = std::make_unique<GpuPainter>(renderer);
  // `painter` owns the renderer by now, so this early return destroys it as well.
  if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) return nullptr;
  return painter;
}

GpuPainter::~GpuPainter() {
  // What was uploaded must go before the renderer that holds it.
  batchTexture_.reset();
  Texture::ReleaseAll();
}

glm::ivec2 GpuPainter::OutputSize() const {
  glm::ivec2 size{0, 0};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void GpuPainter::Present() {
  Flush();
  SDL_RenderPresent(renderer_.get());
}

Bitmap GpuPainter::ReadBack() {
  Flush();
  Bitmap bitmap(OutputSize());
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.Stride());
  return bitmap;
}

void GpuPainter::Clear() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void GpuPainter::Fill(const Patch& patch) {
  if (!patch.level.uploaded) Upload(patch.level);
  // An upload can fail, and then the shape is left out.
  if (!patch.level.uploaded) return;
  if (patch.level.uploaded != batchTexture_ || patch.clip.min != batchClip_.min || patch.clip.max != batchClip_.max) {
    Flush();
    // Shares ownership, so the texture stays alive until the batch is drawn, even if its level
    // lets go of it first.
    batchTexture_ = patch.level.uploaded;
    batchClip_ = patch.clip;
  }

  const glm::vec<4, Uint8> tint = glm::round(patch.tint * 255.f);
  // With alpha 0 the blend mode adds the colour and does not dim what lies behind.
  const SDL_Color color{tint.r, tint.g, tint.b, patch.additive ? Uint8{0} : tint.a};
  // A fan of n points gives n - 2 triangles around the first one: corners 0 1 2 3 become 0 1 2 and
  // 0 2 3.
  for (size_t i = 2; i < patch.points.size(); ++i) {
    for (Vec2 point : {patch.points[0], patch.points[i - 1], patch.points[i]}) {
      // SDL refuses the whole batch for one coordinate that rounding has put outside the texture.
      const Vec2 share = glm::clamp(patch.toTexture.Apply(point), 0.f, 1.f);
      batch_.push_back({{point.x, point.y}, color, {share.x, share.y}});
    }
  }
}

void GpuPainter::Upload(Texture::Level& level) {
  const Bitmap& bitmap = level.bitmap;
  SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.size.x, bitmap.size.y);
  if (!texture) return;
  // The deleter travels with the shared pointer, so whichever lets go last, level or batch,
  // destroys the texture.
  level.uploaded = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.Stride());
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

void GpuPainter::Flush() {
  if (batch_.empty()) return;
  const glm::ivec2 corner = batchClip_.min;
  const glm::ivec2 size = batchClip_.Size();
  const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_RenderGeometry(renderer_.get(), static_cast<SDL_Texture*>(batchTexture_.get()), batch_.data(),
                     static_cast<int>(batch_.size()), nullptr, 0);
  batch_.clear();
  // Holds no texture between batches. The next shape therefore differs from the null pointer and
  // sets texture and clip anew.
  batchTexture_.reset();
}

}  // namespace engine
