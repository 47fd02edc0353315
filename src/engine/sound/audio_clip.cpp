/*
 * Finds sound files, measures their length and hands out handles to the cached results. Load turns
 * a name into a path, preferring .ogg to .wav, and FromFile measures that file once. A file that
 * cannot be read is cached with length 0, so it is not tried again.
 */
#include "engine/sound/audio_clip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <map>

#include "platform/files.h"

namespace engine {
namespace {

double OggSeconds(const std::filesystem::path& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return 0;
  constexpr int kWholeStream = -1;
  const double seconds = ov_time_total(&ogg, kWholeStream);
  ov_clear(&ogg);
  return std::max(seconds, 0.0);
}

double WavSeconds(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) return 0;
  SDL_FreeWAV(samples);
  // One second of 16-bit stereo at 44100 Hz is 176400 bytes: 176400 * 8 / 16 / 2 / 44100 = 1.
  return bytes * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
  static std::map<std::string, AudioClip, std::less<>> named;
  if (const auto found = named.find(name); found != named.end()) return found->second;

  auto file = platform::AssetFolder() / "sound" / (std::string(name) + ".ogg");
  if (std::error_code error; !std::filesystem::exists(file, error)) file.replace_extension(".wav");
  return named[std::string(name)] = FromFile(file);
}

AudioClip AudioClip::FromFile(const std::filesystem::path& file) {
  // Clips point into this map. A std::map does not move its entries as it grows, so those pointers
  // stay valid.
  static std::map<std::filesystem::path, Data> known;
  const auto [entry, isNew] = known.try_emplace(file);
  if (isNew) entry->second = {file, file.extension() == ".ogg" ? OggSeconds(file) : WavSeconds(file)};

  AudioClip clip;
  clip.data_ = &entry->second;
  return clip;
}

}  // namespace engine
