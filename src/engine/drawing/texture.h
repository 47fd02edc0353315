#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/drawing/bitmap.h"

namespace engine {

/// Pixels to paint with. They are produced when first needed and dropped when they have not been painted for a while,
/// to be produced again on demand.
class Texture {
 public:
  /// Gives a bitmap of at least one pixel.
  using Producer = std::function<Bitmap()>;

  /// The pixels at one size.
  struct Level {
    Bitmap bitmap;
    /// The copy on the graphics card, which the painter that made it looks after.
    std::shared_ptr<void> uploaded;
  };

  explicit Texture(Producer producer);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// One white pixel.
  static Texture& White();

  glm::ivec2 Size() { return LevelFor(1).bitmap.size; }

  /// The pixels halved as often as it takes to look smooth when `texelsPerPixel` of them fall on one of the screen's.
  /// The reference holds until the next call.
  Level& LevelFor(float texelsPerPixel);

  /// Ends a painted frame, and drops the pixels that have gone unused for long or take too much room.
  static void ReleaseUnused();
  /// Drops the pixels of every texture.
  static void ReleaseAll();
  /// The memory that all textures hold now.
  static size_t LoadedBytes();

 private:
  size_t Bytes() const;
  void Release();

  Producer producer_;
  std::vector<Level> levels_;
  uint64_t lastUsedFrame_ = 0;
};

}  // namespace engine
