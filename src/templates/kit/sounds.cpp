/*
 * Offers two ways to tie a sound to a node. AddSound builds a child with an audio source and a
 * controller that a caller can trigger, while SoundWhenShown needs no caller, since an animator
 * fires a sound cue by itself.
 */
#include "templates/kit/sounds.h"

#include <utility>

#include "engine/animator.h"
#include "engine/sound/audio_source.h"
#include "templates/kit/motion.h"

namespace kit {

// The returned controller belongs to the new child and is already joined to its source, so the
// caller just keeps the reference.
Tarnwell::EfxController& AddSound(engine::Node& parent, std::string name, std::string_view sound) {
  engine::Node& node = parent.AddChild(std::move(name));
  auto& source = node.Add<engine::AudioSource>(engine::AudioClip::Load(sound));
  auto& controller = node.Add<Tarnwell::EfxController>();
  controller.audioSource = source;
  return controller;
}

// The clip has no tracks and serves for its end event alone. Resetting on enable runs the default
// state afresh at each showing; otherwise the sound would not be repeated. Through SoundCue it
// also obeys the effects setting.
void SoundWhenShown(engine::Node& node, std::string_view sound) {
  auto& animator = node.Add<engine::Animator>();
  animator.resetOnEnable = true;
  animator.AddState("Sound", engine::Clip().AtEnd(SoundCue(sound))).AsDefault();
}

}  // namespace kit
