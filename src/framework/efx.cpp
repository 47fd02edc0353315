/*
 * Plays sounds for buttons and toggles through the shared audio manager, and keeps separate sound
 * sources in step with the effects switch. Control sounds share the manager's one effects source,
 * while an EfxController drives the source on its own node.
 */
#include "framework/efx.h"

#include <utility>

#include "engine/sound/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/audio_manager.h"
#include "framework/game.h"
#include "platform/log.h"

namespace Tarnwell {
namespace {

// A missing audio manager counts as effects being off, so callers may use the manager once this is
// true.
bool EffectsAreOn() { return Game::audioManager && Game::audioManager->efxEnabled; }

void PlayControlSound(const engine::AudioClip& clip) {
  if (!clip) return platform::log::Warning("Should Set EfxButton AudioClip First!");
  if (EffectsAreOn()) Game::audioManager->PlayEfx(clip);
}

}  // namespace

void EfxButton::OnBegin() {
  button = node().Get<engine::Button>();
  // The button's own handler comes first, and often closes the dialog. The click is heard all the same.
  button->onClick.Add([self = engine::Ref(this), owner = engine::Ref(node())] {
    if (self || !owner) self->OnClick();
  });
}

void EfxButton::OnClick() { PlayControlSound(audioClip); }

void EfxToggle::OnBegin() {
  _toggle = node().Get<engine::Toggle>();
  _toggle->onValueChanged.Add(*this, [this](bool isOn) { OnChanged(isOn); });
}

void EfxToggle::OnChanged(bool) { PlayControlSound(audioClip); }

void EfxController::OnInit() {
  audioSource = node().Get<engine::AudioSource>();
  // The source's own automatic start is turned off, as it would bypass the switch and the delay.
  // Its old value is kept, so such a source still plays through Play.
  const bool playsByItself = std::exchange(audioSource->playOnEnable, false);
  FollowSwitch();
  if (autoPlay || playsByItself) Invoke(interval, [this] { Play(); });
}

void EfxController::OnEnable() {
  if (!Game::audioManager) return;
  // Paired with the removal in OnDisable, so hiding and showing again does not pile up handlers.
  Game::audioManager->OnEfxEnabledChanged.Add(*this, [this] { OnEfxEnabledChanged(); });
  FollowSwitch();  // It may have been flipped while this was hidden.
}

void EfxController::OnDisable() {
  if (Game::audioManager) Game::audioManager->OnEfxEnabledChanged.Remove(*this);
}

void EfxController::Play() {
  // The switch is read when the delay has run out, not when it was scheduled.
  if (EffectsAreOn()) audioSource->Play();
}

void EfxController::Stop() {
  if (audioSource->IsPlaying()) audioSource->Stop();
}

void EfxController::OnEfxEnabledChanged() {
  if (!EffectsAreOn()) Stop();
  FollowSwitch();
}

void EfxController::FollowSwitch() {
  // Without a manager the source keeps its enabled state, though Play still does nothing.
  if (Game::audioManager) audioSource->SetEnabled(EffectsAreOn());
}

}  // namespace Tarnwell
