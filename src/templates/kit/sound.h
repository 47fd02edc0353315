#pragma once

#include <functional>

#include "engine/sound/audio_clip.h"
#include "framework/audio_manager.h"
#include "framework/game.h"

namespace kit {

/// A clip's event that plays a sound effect: `clip.Event(0.2, Sound("coin"))`.
inline std::function<void()> Sound(const char* name) {
  return [name] { Tarnwell::Game::audioManager->PlayEfx(engine::AudioClip::Load(name)); };
}

}  // namespace kit
