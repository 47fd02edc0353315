/*
 * Gates music and effects by two switches kept in the preferences. A setter changes the field
 * first, then fires the event, adjusts playback and saves, so listeners that read the field see
 * the new value.
 */
#include "framework/audio_manager.h"

#include "engine/sound/audio_source.h"
#include "platform/preferences.h"

namespace Tarnwell {

void AudioManager::InitAudioStatus() {
  musicEnabled = platform::preferences::GetBool(KeyMusicEnabled, true);
  efxEnabled = platform::preferences::GetBool(KeyEfxEnabled, true);
  // Both fields are read before either event fires, so no listener sees a half-loaded pair.
  OnEfxEnabledChanged();
  OnMusicEnabledChanged();
}

void AudioManager::PlayMusic() {
  // A repeated call leaves a track that is already playing alone.
  if (musicEnabled && !musicSource->IsPlaying()) musicSource->Play();
}

void AudioManager::StopMusic() { musicSource->Stop(); }

void AudioManager::PauseMusic() { musicSource->Pause(); }

void AudioManager::UnPauseMusic() {
  if (musicEnabled) musicSource->UnPause();
}

void AudioManager::PlayEfx(const engine::AudioClip& clip) {
  if (!efxEnabled) return;
  efxSource->clip = clip;
  efxSource->Play();
}

void AudioManager::SetMusicEnabled(bool enabled) {
  musicEnabled = enabled;
  OnMusicEnabledChanged();
  musicEnabled ? PlayMusic() : StopMusic();
  platform::preferences::SetBool(KeyMusicEnabled, musicEnabled);
}

void AudioManager::SetEfxEnabled(bool enabled) {
  efxEnabled = enabled;
  OnEfxEnabledChanged();
  if (!efxEnabled) efxSource->Stop();
  platform::preferences::SetBool(KeyEfxEnabled, efxEnabled);
}

}  // namespace Tarnwell
