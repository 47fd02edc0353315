/*
 * Checks the two switches, for music and for effects, and the components that play effects under
 * them. Each test starts with a new AudioManager, also set as Game::audioManager, and listens at
 * its two sources; EfxController instead works with the AudioSource on its own node. Clicks and
 * toggles are raised by calling the events directly, without any touch.
 */
#include "engine/frames.h"
#include "engine/sound/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/audio_manager.h"
#include "framework/efx.h"
#include "framework/game.h"
#include "support/wav.h"

namespace Tarnwell {
namespace {

using engine::AudioSource;

class Audio : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    clip = engine::AudioClip::FromFile(test::SilentWav(5));
    StartManager();
  }

  // Called again within a test it stands for a restart: the new manager has only what was stored
  // to go by. Both sources are set before the Frame, in which components start.
  void StartManager() {
    audio = Game::audioManager = NewNode().Add<AudioManager>();
    audio->musicSource = audio->node().Add<AudioSource>(clip);
    audio->efxSource = audio->node().Add<AudioSource>();
    Frame();
  }

  engine::AudioClip clip;
  engine::Ref<AudioManager> audio;
};

TEST_F(Audio, BothSwitchesStartOnAndAreRemembered) {
  EXPECT_TRUE(audio->musicEnabled && audio->efxEnabled);
  EXPECT_FALSE(audio->musicSource->IsPlaying());
  // The switches are set opposite to each other both times, so a mix-up of the two stored values
  // would show.
  for (bool music : {true, false}) {
    audio->SetMusicEnabled(music);
    audio->SetEfxEnabled(!music);
    StartManager();
    EXPECT_EQ(audio->musicEnabled, music);
    EXPECT_EQ(audio->efxEnabled, !music);
  }
}

TEST_F(Audio, MusicComesBackAfterAVideoUnlessItWasSwitchedOff) {
  audio->PlayMusic();
  audio->PauseMusic();
  EXPECT_FALSE(audio->musicSource->IsPlaying());
  audio->UnPauseMusic();
  EXPECT_TRUE(audio->musicSource->IsPlaying());

  audio->PauseMusic();
  audio->SetMusicEnabled(false);
  audio->UnPauseMusic();
  audio->PlayMusic();
  EXPECT_FALSE(audio->musicSource->IsPlaying());
  audio->SetMusicEnabled(true);
  EXPECT_TRUE(audio->musicSource->IsPlaying());
}

TEST_F(Audio, AButtonIsHeardEvenWhenItClosesItsDialogAndWarnsWithoutAClip) {
  engine::Node& node = NewNode();
  auto& button = node.Add<engine::Button>();
  auto& efx = node.Add<EfxButton>();
  button.onClick.Add([&] {
    // The first click finds no clip and leaves the node for the second, whose sound must outlast
    // it, on the manager's source.
    if (efx.audioClip) node.Destroy();
  });
  Frame();
  test::ExpectWarning("Should Set EfxButton AudioClip First!");
  button.onClick();
  EXPECT_FALSE(audio->efxSource->IsPlaying());

  efx.audioClip = clip;
  button.onClick();
  EXPECT_TRUE(audio->efxSource->IsPlaying());
}

TEST_F(Audio, SwitchingEffectsOffCutsThemAndNothingReplays) {
  auto& toggle = NewNode().Add<engine::Toggle>();
  toggle.node().Add<EfxToggle>().audioClip = clip;
  Frame();
  toggle.onValueChanged(false);
  EXPECT_TRUE(audio->efxSource->IsPlaying());

  audio->SetEfxEnabled(false);
  // A sound asked for while effects are off is dropped, not kept for the switch to bring back.
  toggle.onValueChanged(true);
  audio->SetEfxEnabled(true);
  EXPECT_FALSE(audio->efxSource->IsPlaying());
}

TEST_F(Audio, ASourceMadeWhileEffectsWereOffFollowsTheSwitchEvenWhenHidden) {
  for (bool hidden : {false, true}) {
    audio->SetEfxEnabled(false);
    auto& source = NewNode().Add<AudioSource>(clip);
    auto& controller = source.node().Add<EfxController>();
    controller.Play();
    EXPECT_FALSE(source.IsPlaying());

    // In the hidden pass the switch is turned on while the node is inactive, and the controller
    // must still follow it once shown.
    source.node().SetActive(!hidden);
    audio->SetEfxEnabled(true);
    source.node().SetActive(true);
    controller.Play();
    EXPECT_TRUE(source.IsPlaying());
    audio->SetEfxEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(Audio, ASourceThatWouldPlayByItselfWaitsForItsInterval) {
  engine::Node& node = NewNode().AddChild("effect", [&](engine::Node& effect) {
    // Both fields are set in the template, before the hooks run. Four frames then make 0.4 s,
    // short of 0.55, and seven make 0.7.
    effect.Add<AudioSource>(clip).playOnEnable = true;
    effect.Add<EfxController>().interval = 0.55f;
  });
  Frames(4);
  EXPECT_FALSE(node.Get<AudioSource>()->IsPlaying());
  Frames(3);
  EXPECT_TRUE(node.Get<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace Tarnwell
