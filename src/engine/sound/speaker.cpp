#include "engine/sound/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/drawing/owned.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
/// The mixer's one stream is counted as the channel after the effects'.
constexpr int kStreamChannel = kEffectChannels;
constexpr double kStreamFromSeconds = 10;

struct Channel {
  const Voice* voice = nullptr;
  bool paused = false;
};

struct Mixer {
  std::array<Channel, kEffectChannels + 1> channels;
  std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  bool suspended = false;

  /// Gives the channel, or -1.
  int Start(const AudioClip& clip, int repeats) {
    if (clip.Length() >= kStreamFromSeconds) {
      stream.reset(Mix_LoadMUS(clip.File().c_str()));
      return stream && Mix_PlayMusic(stream.get(), repeats) == 0 ? kStreamChannel : -1;
    }
    auto& effect = effects[clip.File()];
    if (!effect) effect.reset(Mix_LoadWAV(clip.File().c_str()));
    constexpr int kAnyFreeChannel = -1;
    return effect ? Mix_PlayChannel(kAnyFreeChannel, effect.get(), repeats) : -1;
  }

  void ApplyPause(int channel) {
    const bool silent = suspended || channels[channel].paused;
    if (channel == kStreamChannel) {
      silent ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
      silent ? Mix_Pause(channel) : Mix_Resume(channel);
    }
  }
};

std::unique_ptr<Mixer> mixer;

}  // namespace

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    platform::log::Info("Playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  mixer = std::make_unique<Mixer>();
}

Speaker::~Speaker() {
  if (mixer) {
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetSuspended(bool suspended) {
  if (!mixer) return;
  mixer->suspended = suspended;
  for (int channel = 0; channel <= kStreamChannel; ++channel) mixer->ApplyPause(channel);
}

void Voice::Play(const AudioClip& clip, bool loop, float volume) {
  Stop();
  if (!mixer || clip.Length() == 0) return;
  constexpr int kForEver = -1;
  const int channel = mixer->Start(clip, loop ? kForEver : 0);
  if (channel < 0) return;
  channel_ = channel;
  mixer->channels[channel] = {.voice = this};
  SetVolume(volume);
  mixer->ApplyPause(channel);
}

void Voice::Stop() {
  if (!HoldsChannel()) return;
  channel_ == kStreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
  mixer->channels[channel_] = {};
}

void Voice::SetPaused(bool paused) {
  if (!HoldsChannel()) return;
  mixer->channels[channel_].paused = paused;
  mixer->ApplyPause(channel_);
}

void Voice::SetVolume(float volume) {
  if (!HoldsChannel()) return;
  const int level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  channel_ == kStreamChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel_, level);
}

bool Voice::HoldsChannel() const { return mixer && mixer->channels[channel_].voice == this; }

}  // namespace engine
