#pragma once

#include "engine/event.h"
#include "engine/sound/audio_clip.h"
#include "framework/behaviour.h"

namespace engine {
class AudioSource;
}

namespace Tarnwell {

/// The music, the sound effects, and the player's switch for each. Its template sets both sources.
class AudioManager final : public SceneBehaviour {
 public:
  static constexpr char KeyMusicEnabled[] = "QVKeyMusicEnabled";
  static constexpr char KeyEfxEnabled[] = "QVKeyEfxEnabled";

  /// Reads both switches from the preferences and announces them. It does not start the music.
  void InitAudioStatus();

  void PlayMusic();
  void StopMusic();
  void PauseMusic();
  void UnPauseMusic();

  /// Cuts off the effect that was playing.
  void PlayEfx(const engine::AudioClip& clip);

  void SetMusicEnabled(bool enabled);
  void SetEfxEnabled(bool enabled);

  /// Fired whenever a switch is set, and at the start.
  engine::Event<> OnMusicEnabledChanged;
  engine::Event<> OnEfxEnabledChanged;

  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> efxSource;
  bool musicEnabled = false;
  bool efxEnabled = false;

 protected:
  void OnBegin() override { InitAudioStatus(); }
};

}  // namespace Tarnwell
