/*
 * Drives one voice and works out from the real clock when its sound ends. Nothing resets state_ at
 * that moment: it stays Playing, and IsPlaying compares the time as well. Play begins with Stop,
 * so a refused start also leaves silence.
 */
#include "engine/sound/audio_source.h"

#include <limits>

#include "engine/node.h"
#include "platform/clock.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (!clip || !Enabled() || !node().IsActiveInTree()) return;
  state_ = State::Playing;
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : platform::clock::RealSeconds() + clip.Length();
  voice_.Play(clip, loop, volume_);
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  voice_.Stop();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  pausedAt_ = platform::clock::RealSeconds();
  voice_.SetPaused(true);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  // A 4 s clip started at 10 ends at 14; paused from 12 to 20, it ends at 22.
  endsAt_ += platform::clock::RealSeconds() - pausedAt_;
  voice_.SetPaused(false);
}

bool AudioSource::IsPlaying() const { return state_ == State::Playing && platform::clock::RealSeconds() < endsAt_; }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  voice_.SetVolume(volume);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace engine
