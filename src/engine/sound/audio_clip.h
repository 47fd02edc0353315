#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A sound, or none. It is a handle: copy it freely.
class AudioClip {
 public:
  AudioClip() = default;

  /// The sound of that name under `assets/sound` ("click"), an Ogg Vorbis or a WAV file. An unknown name gives a silent
  /// clip of no length that reports `IsMissing`.
  static AudioClip Load(std::string_view name);
  static AudioClip FromFile(const std::filesystem::path& file);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  bool IsMissing() const { return data_ && data_->seconds == 0; }
  /// Empty for no clip.
  std::filesystem::path File() const { return data_ ? data_->file : std::filesystem::path(); }
  /// In seconds.
  double Length() const { return data_ ? data_->seconds : 0; }

 private:
  struct Data {
    std::filesystem::path file;
    double seconds = 0;
  };

  const Data* data_ = nullptr;
};

}  // namespace engine
