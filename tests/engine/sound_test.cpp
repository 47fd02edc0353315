/*
 * Checks playback without an audio device, by the passing of frames, and with SDL_mixer's, where
 * the WAV clip takes a channel and the Ogg clip the music stream.
 */
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/frames.h"
#include "engine/sound/audio_source.h"
#include "support/wav.h"

namespace engine {
namespace {

using Sound = WorldTest;

TEST_F(Sound, WithoutADeviceAClipStillLastsItsLengthNotCountingPauses) {
  auto& source = NewNode().Add<AudioSource>(AudioClip::FromFile(test::SilentWav(2)));
  source.Play();
  Frame(1.5);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Frame(10);
  source.UnPause();
  // Played so far: 1.5 + 0.4 = 1.9 s of 2, as the 10 s in the pause do not count.
  Frame(0.4);
  EXPECT_TRUE(source.IsPlaying());
  Frame(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Frame(100);
  EXPECT_TRUE(source.IsPlaying());
  source.node().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, TheBackgroundSilencesTheDeviceAndComingBackLeavesPausedMusicPaused) {
  // Has to be set before Speaker opens the device; SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Speaker speaker;
  auto& effect = NewNode().Add<AudioSource>(AudioClip::FromFile(test::SilentWav(1)));
  const auto ogg = test::TempFolder() / "music.ogg";
  ASSERT_EQ(std::system(fmt::format("sox -n -r 8000 '{}' trim 0 20", ogg.string()).c_str()), 0);
  auto& music = NewNode().Add<AudioSource>(AudioClip::FromFile(ogg));
  EXPECT_NEAR(music.clip.Length(), 20, 0.01);
  effect.loop = music.loop = true;
  effect.Play();
  music.Play();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(Mix_PlayingMusic());

  music.Pause();
  speaker.SetSuspended(true);
  EXPECT_FALSE(Mix_QuerySpec(nullptr, nullptr, nullptr)) << "the device should be closed";
  speaker.SetSuspended(false);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // SDL_mixer counts paused music as playing, so it takes both queries to tell paused from halted.
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(Mix_PausedMusic());

  effect.node().Destroy();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace engine
