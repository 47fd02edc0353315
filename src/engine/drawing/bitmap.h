#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top left. Each is 0xAARRGGBB with the colour already multiplied by the alpha,
/// so that filtering never bleeds the colour of unseen pixels into an edge.
struct Bitmap {
  /// The most that `Decode` accepts.
  static constexpr size_t kMaxEncodedBytes = 16 << 20;
  static constexpr int kMaxSide = 4096;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, uint32_t fill = 0);

  /// Reads a PNG or a JPEG. Gives nothing for anything else, and for a picture that is damaged or too large.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;

  /// Half as wide and high, rounded up.
  Bitmap Halved() const;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
  int Stride() const { return size.x * static_cast<int>(sizeof(uint32_t)); }
  size_t Bytes() const { return pixels.size() * sizeof(uint32_t); }

  glm::ivec2 size{0, 0};
  std::vector<uint32_t> pixels;
};

}  // namespace engine
