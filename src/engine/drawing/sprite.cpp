/*
 * Sprites are handles to shared data that pairs a size with a texture. Named pictures come from an
 * index that is read once, and their files are decoded only when the texture asks for pixels.
 * Bytes and files are decoded at once and end up in `FromBitmap`. Whatever needs pixels goes
 * through `Pixels()`, which is null for both an empty and a missing sprite.
 */
#include "engine/drawing/sprite.h"

#include <charconv>
#include <map>

#include "engine/drawing/bitmap.h"
#include "engine/drawing/texture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace engine {

// A sprite without data is none; data without a texture marks a name that was not found.
struct Sprite::Data {
  std::string name;
  glm::vec2 size{0, 0};
  std::unique_ptr<Texture> texture;
};

namespace {

std::filesystem::path ArtFolder() { return platform::AssetFolder() / "art"; }

bool Parse(const std::string& text, float& value) {
  // Only the start of the text has to be a number, so a carriage return after the last cell does
  // no harm.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

/// The design size of every picture that the build made.
std::map<std::string, glm::vec2, std::less<>> ReadIndex() {
  std::map<std::string, glm::vec2, std::less<>> sizes;
  for (const auto& line : platform::SplitNonEmpty(platform::ReadFile(ArtFolder() / "index.csv").value_or(""), '\n')) {
    const auto cells = platform::Split(line, ',');
    glm::vec2 size;
    // Lines whose second and third cells are not numbers, such as a heading, are skipped. If a
    // name occurs twice, the later line wins.
    if (cells.size() >= 3 && Parse(cells[1], size.x) && Parse(cells[2], size.y)) sizes[cells[0]] = size;
  }
  return sizes;
}

Bitmap ReadArt(const std::string& name) {
  const auto file = ArtFolder() / (name + ".png");
  if (auto bitmap = Bitmap::Decode(platform::ReadFile(file).value_or(""))) return std::move(*bitmap);
  platform::log::Error("The picture {} cannot be read; build the game again", file.string());
  // A texture's producer has to give at least one pixel, even on failure.
  return Bitmap({1, 1});
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  static const auto index = ReadIndex();
  // Unknown names are remembered too. Loading a name again gives the same data, so the two sprites
  // compare equal.
  static std::map<std::string, Sprite, std::less<>> loaded;
  if (name.empty()) return {};
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

  auto data = std::make_shared<Data>(Data{.name = std::string(name)});
  if (const auto entry = index.find(name); entry != index.end()) {
    data->size = entry->second;
    data->texture = std::make_unique<Texture>([name = data->name] { return ReadArt(name); });
  }
  return loaded[std::string(name)] = Sprite(data);
}

Sprite Sprite::FromBytes(std::string_view bytes) {
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
  std::error_code error;
  // The size is checked before reading, so that a huge file never gets into memory.
  if (std::filesystem::file_size(file, error) > Bitmap::kMaxEncodedBytes || error) return {};
  return FromBytes(platform::ReadFile(file).value_or(""));
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  if (bitmap.pixels.empty()) return {};
  auto data = std::make_shared<Data>(Data{.size = bitmap.size});
  // The producer keeps the bitmap and hands out copies, because the texture may drop its pixels
  // and ask again. The size had to be taken before the move.
  data->texture = std::make_unique<Texture>([bitmap = std::move(bitmap)] { return bitmap; });
  return Sprite(data);
}

Sprite::operator bool() const { return Pixels() != nullptr; }

bool Sprite::IsMissing() const { return data_ && !data_->texture; }

const std::string& Sprite::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

glm::vec2 Sprite::Size() const { return data_ ? data_->size : glm::vec2(0); }

std::string Sprite::EncodePng() const { return *this ? Pixels()->LevelFor(1).bitmap.EncodePng() : std::string(); }

Bitmap Sprite::ToBitmap() const { return *this ? Pixels()->LevelFor(1).bitmap : Bitmap(); }

Texture* Sprite::Pixels() const { return data_ ? data_->texture.get() : nullptr; }

}  // namespace engine
