#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sound/audio_source.h"

/// Gives a looping source its pieces in turn: each plays twice through and fades out, then the next one starts.
/// It never starts or stops the music itself, and time in which the source is silent does not count.
class MusicRotation final : public engine::Component {
 public:
  MusicRotation(engine::AudioSource& source, std::vector<engine::AudioClip> pieces);

  void Update() override;

 private:
  engine::Ref<engine::AudioSource> source_;
  std::vector<engine::AudioClip> pieces_;
  size_t current_ = 0;
  double secondsPlayed_ = 0;
};
