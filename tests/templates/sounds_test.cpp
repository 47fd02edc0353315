/*
 * Collects the sound names that stand as literals in the sources and loads each one, then plays
 * the music with its setting off and on, timed in lengths of the first piece.
 */
#include <regex>
#include <set>

#include "driver/driver.h"
#include "engine/sound/audio_source.h"
#include "framework/audio_manager.h"
#include "game/game.h"
#include "named_in_sources.h"
#include "support/test_support.h"

namespace {

/// The lower-case texts that the sources pass to `AudioClip::Load` or to a function whose name holds "Sound".
std::set<std::string> SoundsNamedInSources() {
  // The name must be the last argument, and the lazy group skips those before it: `PlaySound(x,
  // "click")` gives `click`.
  const std::regex use(R"re((?:AudioClip::Load|Sound\w*)\((?:[^;{]*?, )??"([a-z_]+)"\))re");
  std::set<std::string> names = NamedInSources("Sound", use);
  // The hint filters whole lines, and a line with this call need not hold "Sound".
  names.merge(NamedInSources("AudioClip::Load(", use));
  return names;
}

TEST(Sounds, EveryOneThatTheSourcesNameExists) {
  const std::set<std::string> names = SoundsNamedInSources();
  EXPECT_THAT(names, testing::IsSupersetOf({"click", "music_calm", "music_flight"}));
  for (const std::string& name : names) EXPECT_FALSE(engine::AudioClip::Load(name).IsMissing()) << name;
}

TEST(Sounds, ThePiecesOfMusicTakeTurnsButNotWhileTheMusicIsOff) {
  Driver d({.server = "none"});
  d.Until("DlgPrivacy");
  engine::AudioSource& music = *Game::audioManager->musicSource;
  const engine::AudioClip first = music.clip;

  Game::audioManager->SetMusicEnabled(false);
  d.Run(2 * first.Length() + 1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.clip, first);

  Game::audioManager->SetMusicEnabled(true);
  // A piece lasts two lengths: one second before their end it has faded below half.
  d.Run(2 * first.Length() - 1);
  EXPECT_LT(music.Volume(), 0.5);
  d.Run(2);
  EXPECT_NE(music.clip, first);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 1);
}

}  // namespace
