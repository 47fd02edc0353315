/*
 * Plays clips through SDL_mixer, with a fixed set of effect channels and one music stream. Speaker
 * creates the shared mixer, and voices reach it through a channel number that counts only while
 * the channel's record still names them. Suspending closes the device but keeps the records of
 * loops and of the stream, from which Open starts them again. With no mixer, the voices' calls do
 * nothing.
 */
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

/// What a channel plays, which is enough to play it again after the device was closed.
struct Channel {
  // Identifies the owner and is null for a free record. An effect that ends by itself leaves its
  // record in place until the channel is reused or the device closes.
  const Voice* voice = nullptr;
  AudioClip clip;
  bool loop = false;
  float volume = 1;
  bool paused = false;
};

struct Mixer {
  std::array<Channel, kEffectChannels + 1> channels;
  std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  double streamPosition = 0;
  bool isOpen = false;

  /// Opens the device, and goes on with what `Close` interrupted.
  bool Open() {
    if (isOpen) return true;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) return false;
    isOpen = true;
    Mix_AllocateChannels(kEffectChannels);
    for (int channel = 0; channel <= kStreamChannel; ++channel) {
      if (channels[channel].voice) Start(channel);
    }
    // Start plays the stream from its beginning, so the seek has to follow it.
    if (stream && streamPosition > 0) Mix_SetMusicPosition(streamPosition);
    return true;
  }

  /// An open device mixes silence all the time. Short effects end here; loops and the stream are remembered.
  void Close() {
    if (!isOpen) return;
    for (int channel = 0; channel <= kStreamChannel; ++channel) {
      // Music that is paused still counts as playing here, so a paused stream is remembered too.
      if (!(channel == kStreamChannel ? Mix_PlayingMusic() : channels[channel].loop)) channels[channel] = {};
    }
    // The position can be read only while the stream is loaded, and the chunks and the stream have
    // to be freed before the device closes.
    streamPosition = stream ? Mix_GetMusicPosition(stream.get()) : 0;
    stream.reset();
    effects.clear();
    Mix_CloseAudio();
    isOpen = false;
  }

  /// Gives the channel, or -1.
  int Play(const Channel& sound) {
    // A 12 s clip takes the stream channel from whatever held it; a 3 s clip needs a free effect
    // channel and is dropped when all 24 are busy.
    const int channel = sound.clip.Length() >= kStreamFromSeconds ? kStreamChannel : FreeEffectChannel();
    // While the device is closed, a loop is recorded for the next Open, but a sound that plays
    // once is refused.
    if (channel < 0 || (!isOpen && !sound.loop)) return -1;
    // Otherwise the next Open would seek the new stream to the place where the old one was
    // interrupted.
    if (channel == kStreamChannel) streamPosition = 0;
    channels[channel] = sound;
    if (isOpen) Start(channel);
    return channel;
  }

  int FreeEffectChannel() const {
    for (int channel = 0; channel < kEffectChannels; ++channel) {
      // With the device open, the mixer has to be asked, since records outlive their sounds. With
      // it closed, the records are all there is.
      if (isOpen ? !Mix_Playing(channel) : !channels[channel].voice) return channel;
    }
    return -1;
  }

  void Start(int channel) {
    constexpr int kForEver = -1;
    const int repeats = channels[channel].loop ? kForEver : 0;
    const std::filesystem::path file = channels[channel].clip.File();
    if (channel == kStreamChannel) {
      stream.reset(Mix_LoadMUS(file.c_str()));
      if (stream) Mix_PlayMusic(stream.get(), repeats);
    } else {
      // Effects stay decoded until Close. A failed load leaves an empty entry, which is tried
      // again at the next start.
      auto& effect = effects[file];
      if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
      if (effect) Mix_PlayChannel(channel, effect.get(), repeats);
    }
    ApplyVolumeAndPause(channel);
  }

  void ApplyVolumeAndPause(int channel) {
    if (!isOpen) return;
    // Volume 0.5 gives level 64 of 128; values outside 0 to 1 are clamped.
    const int level = static_cast<int>(std::clamp(channels[channel].volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    const bool paused = channels[channel].paused;
    if (channel == kStreamChannel) {
      Mix_VolumeMusic(level);
      paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
      Mix_Volume(channel, level);
      paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
  }
};

std::unique_ptr<Mixer> mixer;

void ReportNoSound() { platform::log::Info("Playing without sound: {}", SDL_GetError()); }

}  // namespace

Speaker::Speaker() {
  mixer = std::make_unique<Mixer>();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mixer->Open()) return;
  ReportNoSound();
  mixer.reset();
}

Speaker::~Speaker() {
  if (mixer) {
    mixer->Close();
    mixer.reset();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetSuspended(bool suspended) {
  if (!mixer) return;
  if (suspended) return mixer->Close();
  if (!mixer->Open()) ReportNoSound();
}

void Voice::Play(const AudioClip& clip, bool loop, float volume) {
  Stop();
  if (!mixer || clip.Length() == 0) return;
  const int channel = mixer->Play({.voice = this, .clip = clip, .loop = loop, .volume = volume});
  // After a refusal the old number may stay: Stop has cleared that record or it names another
  // voice, so HoldsChannel gives false.
  if (channel >= 0) channel_ = channel;
}

void Voice::Stop() {
  if (!HoldsChannel()) return;
  if (mixer->isOpen) channel_ == kStreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
  mixer->channels[channel_] = {};
}

void Voice::SetPaused(bool paused) {
  if (!HoldsChannel()) return;
  mixer->channels[channel_].paused = paused;
  mixer->ApplyVolumeAndPause(channel_);
}

void Voice::SetVolume(float volume) {
  if (!HoldsChannel()) return;
  mixer->channels[channel_].volume = volume;
  mixer->ApplyVolumeAndPause(channel_);
}

bool Voice::HoldsChannel() const { return mixer && mixer->channels[channel_].voice == this; }

}  // namespace engine
