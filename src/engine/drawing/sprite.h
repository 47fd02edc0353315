#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Bitmap;
class Texture;

/// A picture, or none. It is a shared handle: copy it freely. Its pixels are read only when it is first drawn.
class Sprite {
 public:
  Sprite() = default;

  /// The picture of that name under `assets/art` ("icons/coin"). For an unknown name, a sprite that tests false, draws
  /// nothing and reports `IsMissing`. For an empty name, none.
  static Sprite Load(std::string_view name);

  /// A PNG or a JPEG, one design pixel to each of its pixels. None when it is unreadable or too large.
  static Sprite FromBytes(std::string_view bytes);
  static Sprite FromFile(const std::filesystem::path& file);
  static Sprite FromBitmap(Bitmap bitmap);

  /// Whether there is a picture to draw.
  explicit operator bool() const;
  bool operator==(const Sprite&) const = default;

  /// Whether a picture was asked for by a name that has none.
  bool IsMissing() const;
  /// The name that it was loaded by, if any.
  const std::string& Name() const;
  /// In design pixels; zero without a picture.
  glm::vec2 Size() const;

  /// Empty without a picture.
  std::string EncodePng() const;
  /// A copy of its pixels at full size, which another thread may read; empty without a picture.
  Bitmap ToBitmap() const;

  /// Null without a picture.
  Texture* Pixels() const;

 private:
  struct Data;
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
