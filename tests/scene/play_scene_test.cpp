/*
 * Touches and the back key are driven through the running play scene, on the long leg that
 * InFlight sets up. Each test begins with Fly(), acts through the driver, and then reads the
 * global Game objects or the engine's node tree. Counters and speeds are therefore captured before
 * a tap and compared with their values after it.
 */
#include "engine/world.h"
#include "scene/play/go_tap_effect.h"
#include "scene/play_fixture.h"
#include "scene/skills/go_skill_runner.h"

namespace {

class PlayTouches : public InFlight {
 protected:
  // Static and without arguments, so that its bare name can be handed to d.Until as a condition.
  static bool GoldFingerRuns() { return Game::goSkillRunner->SkillGoldFinger()->Using(); }
  bool TrailIsShown() { return engine::World::FindNamed("particleGoldFinger") != nullptr; }
};

TEST_F(PlayTouches, OnlyATapOnTheSkyHurriesTheShipAndItsSparksGoAway) {
  Fly();
  const double taps = Game::statistic->countTapScreen;
  const double speed = Game::ship->CurrentSpeed();

  d.Tap("UIMenuBar/menuTglEngine");
  EXPECT_EQ(Game::statistic->countTapScreen, taps);

  d.Tap(kSkyX, 500);
  EXPECT_EQ(Game::statistic->countTapScreen, taps + 1);
  EXPECT_GT(Game::ship->CurrentSpeed(), speed);
  EXPECT_TRUE(engine::World::FindObjectOfType<ParticleTap>());
  d.Run(1.5);
  EXPECT_FALSE(engine::World::FindObjectOfType<ParticleTap>());
}

TEST_F(PlayTouches, TheGoldFingerNeedsItsOfferAndFollowsOneFingerUntilItLiftsOrTheShipArrives) {
  Fly();
  // The same hold of 1.2 s that starts the skill further down starts nothing while no offer has
  // been activated.
  d.Down(1, kSkyX, kSkyY);
  d.Run(1.2);
  EXPECT_FALSE(GoldFingerRuns());
  d.Up(1);

  Game::goSkillRunner->ActiveSkillGoldFinger();
  d.Down(1, kSkyX, kSkyY);
  d.Run(1.2);
  // A second finger comes and goes while the first stays down; the skill must run on with the
  // first.
  d.Down(2, kSkyX + 80, kSkyY);
  d.Run(1.2);
  d.Up(2);
  EXPECT_TRUE(GoldFingerRuns());
  EXPECT_TRUE(TrailIsShown());
  d.Up(1);
  EXPECT_FALSE(GoldFingerRuns());
  EXPECT_FALSE(TrailIsShown());

  // No new offer is activated for this second hold, so the one activated above must still serve
  // after a finger has lifted.
  Game::ship->DebugGoPlanet(14);
  d.Down(1, kSkyX, kSkyY);
  d.Until(GoldFingerRuns);
  d.Until([] { return Game::ship->status == Ship::State::Looping; });
  d.RunFrames();
  EXPECT_FALSE(GoldFingerRuns());
  EXPECT_FALSE(TrailIsShown());
}

TEST_F(PlayTouches, TheBackKeyAsksBeforeItSavesAndQuits) {
  Fly();
  d.Back();
  d.Tap("Dialog/ButtonCancel");
  d.Gone("Dialog");
  EXPECT_FALSE(engine::World::IsQuitRequested());

  // A name found nowhere else shows that the stored game holds the state at the moment of
  // quitting.
  Game::player->SetName("Leaver");
  d.Back();
  d.Tap("Dialog/ButtonConfirm");
  EXPECT_TRUE(engine::World::IsQuitRequested());
  EXPECT_THAT(d.Pref(Game::KeyGameData).get<std::string>(), testing::HasSubstr("Leaver"));
}

}  // namespace
