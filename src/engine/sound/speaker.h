#pragma once

#include "engine/sound/audio_clip.h"

namespace engine {

/// The sound device, open for as long as this lives. Without one, or on a machine with no device, voices are silent.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// Silences everything while the app is in the background, and lets it go on from there afterwards.
  void SetSuspended(bool suspended);
};

/// One playing of a clip on the speaker. A long clip is streamed, and only one of those sounds at a time.
class Voice {
 public:
  Voice() = default;
  ~Voice() { Stop(); }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Play(const AudioClip& clip, bool loop, float volume);
  void Stop();
  void SetPaused(bool paused);
  void SetVolume(float volume);

 private:
  /// A channel whose sound has ended may have gone to another voice.
  bool HoldsChannel() const;

  int channel_ = 0;
};

}  // namespace engine
