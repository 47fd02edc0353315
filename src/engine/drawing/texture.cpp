/*
 * Produces a texture's pixels on demand, along with smaller levels, and limits what idle textures
 * hold. `Loaded` lists exactly the textures that have levels: `LevelFor` adds them and `Release`
 * removes them. `ReleaseUnused` has to run once at the end of each painted frame, as it advances
 * the count by which use is dated.
 */
#include "engine/drawing/texture.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

/// Bilinear filtering starts to skip pixels at 2; a little below that, the next level is the better picture.
constexpr float kMostTexelsPerPixel = 1.9f;
constexpr uint64_t kMostIdleFrames = 1500;
constexpr size_t kMostIdleBytes = 16 << 20;

uint64_t paintedFrames = 0;

/// Never destroyed, since static sprites end in no particular order.
std::unordered_set<Texture*>& Loaded() {
  static auto* loaded = new std::unordered_set<Texture*>;
  return *loaded;
}

}  // namespace

Texture::Texture(Producer producer) : producer_(std::move(producer)) {}

Texture::~Texture() { Release(); }

Texture& Texture::White() {
  static Texture white([] { return Bitmap({1, 1}, 0xffffffff); });
  return white;
}

Texture::Level& Texture::LevelFor(float texelsPerPixel) {
  lastUsedFrame_ = paintedFrames;
  if (levels_.empty()) {
    levels_.push_back({producer_()});
    Loaded().insert(this);
  }
  // At 5 texels per pixel the loop goes to 2.5 and then 1.25, so level 2 is used, with sides a
  // quarter as long.
  size_t index = 0;
  for (; texelsPerPixel > kMostTexelsPerPixel && levels_[index].bitmap.pixels.size() > 1; texelsPerPixel /= 2) {
    if (++index == levels_.size()) levels_.push_back({levels_.back().bitmap.Halved()});
  }
  return levels_[index];
}

void Texture::ReleaseUnused() {
  // Collected first, because `Release` removes entries from the set that is being walked.
  std::vector<Texture*> idle;
  for (Texture* texture : Loaded()) {
    if (texture->lastUsedFrame_ != paintedFrames) idle.push_back(texture);
  }
  // Most recently used first: once the running total passes the limit, all the older ones go.
  std::ranges::sort(idle, std::greater{}, &Texture::lastUsedFrame_);

  size_t idleBytes = 0;
  for (Texture* texture : idle) {
    idleBytes += texture->Bytes();
    if (idleBytes > kMostIdleBytes || paintedFrames - texture->lastUsedFrame_ > kMostIdleFrames) texture->Release();
  }
  ++paintedFrames;
}

void Texture::ReleaseAll() {
  while (!Loaded().empty()) (*Loaded().begin())->Release();
}

size_t Texture::LoadedBytes() {
  size_t bytes = 0;
  for (const Texture* texture : Loaded()) bytes += texture->Bytes();
  return bytes;
}

size_t Texture::Bytes() const {
  size_t bytes = 0;
  for (const Level& level : levels_) bytes += level.bitmap.Bytes();
  return bytes;
}

void Texture::Release() {
  if (levels_.empty()) return;
  levels_.clear();
  Loaded().erase(this);
}

}  // namespace engine
