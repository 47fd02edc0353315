#pragma once

#include "engine/component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/speaker.h"

namespace engine {

/// Plays one clip at a time. It keeps its state by the real clock, so it behaves the same with no sound device.
/// It is silent, and cannot be started, while it is disabled or its node is hidden.
class AudioSource final : public Component {
 public:
  explicit AudioSource(AudioClip sound = {}) : clip(sound) {}

  /// Plays `clip` from its start.
  void Play();
  void Stop();
  void Pause();
  /// Goes on from where it was paused; does nothing if it was not.
  void UnPause();
  /// False while paused.
  bool IsPlaying() const;

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// These take effect at the next `Play`.
  AudioClip clip;
  bool loop = false;

  bool playOnEnable = false;

 private:
  enum class State { Stopped, Playing, Paused };

  Voice voice_;
  State state_ = State::Stopped;
  float volume_ = 1;
  double endsAt_ = 0;
  double pausedAt_ = 0;
};

}  // namespace engine
