#pragma once

#include "engine/sound/audio_clip.h"
#include "framework/behaviour.h"

namespace engine {
class AudioSource;
class Button;
class Toggle;
}  // namespace engine

namespace Tarnwell {

/// Plays a sound effect when the button on its node is clicked.
class EfxButton final : public SceneBehaviour {
 public:
  void OnClick();

  engine::AudioClip audioClip;
  engine::Ref<engine::Button> button;

 protected:
  void OnBegin() override;
};

/// Plays a sound effect when the toggle on its node changes, either way.
class EfxToggle final : public SceneBehaviour {
 public:
  void OnChanged(bool isOn);

  engine::AudioClip audioClip;

 protected:
  void OnBegin() override;

 private:
  engine::Ref<engine::Toggle> _toggle;
};

/// Makes the sound source on its node follow the effects switch.
class EfxController final : public SceneBehaviour {
 public:
  void Play();
  void Stop();
  void OnEfxEnabledChanged();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::AudioSource> audioSource;
  /// Plays by itself, `interval` seconds after its creation.
  bool autoPlay = false;
  float interval = 0;

 protected:
  void OnInit() override;

 private:
  void FollowSwitch();
};

}  // namespace Tarnwell
