/*
 * Adds up unscaled playing time and uses what is left of the piece to hold, fade or change the
 * music.
 */
#include "framework/music_rotation.h"

#include <utility>

#include "engine/time.h"

namespace {

constexpr int kPasses = 2;
constexpr double kFadeSeconds = 4;

}  // namespace

// The list needs at least one piece, for front() here and for the modulo in Update.
MusicRotation::MusicRotation(engine::AudioSource& source, std::vector<engine::AudioClip> pieces)
    : source_(source), pieces_(std::move(pieces)) {
  source.clip = pieces_.front();
  source.loop = true;
}

void MusicRotation::Update() {
  if (!source_->IsPlaying()) return;
  secondsPlayed_ += engine::time::UnscaledDelta();
  // A piece of 60 seconds gets 120; after 118 of them 2 are left, so the volume is 2 / 4 = 0.5.
  const double secondsLeft = kPasses * source_->clip.Length() - secondsPlayed_;
  if (secondsLeft >= kFadeSeconds) return;
  if (secondsLeft > 0) return source_->SetVolume(static_cast<float>(secondsLeft / kFadeSeconds));

  current_ = (current_ + 1) % pieces_.size();
  secondsPlayed_ = 0;
  source_->clip = pieces_[current_];
  source_->Play();
  source_->SetVolume(1);
}
