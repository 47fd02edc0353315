/*
 * Flies the ship through the real flight scene and checks that what is seen and heard follows the
 * game's state. A test enters a prepared saved game, acts on the model through the ship, a skill
 * or a posted notification, lets frames run, and then reads the animators, scroll speed, effects
 * and camera. Enter has to come first, because the helpers reach straight into objects that the
 * scene creates. Notifications are collected in order of arrival, so comparing the whole list also
 * catches one that is missing, repeated or out of turn.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/animator.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/image.h"
#include "engine/drawing/particle_system.h"
#include "engine/sound/audio_source.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/flight/backdrop_colors.h"
#include "scene/flight/go_background.h"
#include "scene/flight/go_planet.h"
#include "scene/flight/go_ship.h"
#include "scene/flight/go_skill_effect.h"
#include "scene/flight/ship_parts.h"
#include "scene/flight/sound_system.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/speed_skills.h"

namespace {

using engine::World;

class Flight : public testing::Test {
 protected:
  /// The early game has explored the planets before target 6, and has its first three engines.
  void Enter(int target = 6, const char* status = "Straight") {
    Json game = Driver::Fixture("early");
    game["player"]["tutStep"] = 10;
    game["ship"]["targetID"] = target;
    game["ship"]["status"] = status;
    // Converting one side to std::string compares the text; two plain pointers would compare
    // addresses. A looping ship has already reached its target, hence the full progress.
    game["ship"]["progressNextTarget"] = status == std::string("Looping") ? 1 : 0;
    d.EnterGame(game);
    d.RunFrames(2);
  }

  /// So far from any planet that no skill reaches one.
  void EnterDeepSpace() { Enter(30); }

  void Arrive() {
    // Covers the target's whole distance in one step, so the ship arrives without the flight being
    // played out.
    Game::ship->Advance(Game::ship->currentTarget->distance);
    d.Until("GOPlanet");
  }

  void Record(std::initializer_list<const char*> names) {
    // The name is captured by value, since the loop variable is gone by the time a notification
    // comes.
    for (const char* name : names)
      NotificationCenter::AddEventListener(name, this, [=, this] { heard.push_back(name); });
  }

  // The list of heard names is destroyed before the driver, so a notification posted while the
  // game shuts down must find no listener that writes to it.
  void TearDown() override { NotificationCenter::RemoveAllEventListeners(this); }

  static GOShip& ShipView() { return *GOShip::instance(); }
  static GOSkill& Skill(std::string_view key) { return *Game::goSkillRunner->GetSkillByKey(key); }
  static GOBackground& Background() { return *World::FindObjectOfType<GOBackground>(); }
  static float ScrollSpeed() { return Background().listAnimator.front()->speed; }
  static float CameraHeight() { return engine::Camera::Main()->node().Position().y; }
  static size_t EffectCount() { return World::FindObjectOfType<GOSkillEffect>()->node().Children().size(); }

  Driver d;
  std::vector<std::string> heard;
};

TEST_F(Flight, ATapOnThePadPlaysTheTakeOffWhichCompletesTheLaunchOnce) {
  Enter(1, "Stopped");
  Record({GOShipLaunch::Notify_ShipLaunchBGStartOut, Ship::Notify_ShipLaunchComplete});
  const float onThePad = ShipView().node().Position().y;
  d.Tap(375, 500);
  d.Run(3);
  // The take-off is still playing after three seconds, so the launch is not complete and the speed
  // lines have to wait.
  EXPECT_EQ(Game::ship->status, Ship::State::Launching);
  EXPECT_FALSE(Background().psSpeedLineNormal->IsPlaying());

  d.Gone("GOShipLaunch");
  d.RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"Notify_ShipLaunchBGStartOut", "Notify_ShipLaunchComplete"}));
  EXPECT_EQ(ShipView().animator()->CurrentState(), "NormalFly");
  EXPECT_GT(ShipView().node().Position().y, onThePad);
  EXPECT_TRUE(Background().psSpeedLineNormal->IsPlaying());
}

TEST_F(Flight, AVisitHoldsTheShipUntilThePlanetHasGoneAndThenMovesItOnByOneTarget) {
  Enter();
  Record({GOPlanet::Notify_PlanetAniEnterStart, GOPlanet::Notify_PlanetAniEnterFinish,
          GOPlanet::Notify_PlanetAniLeaveStart, GOPlanet::Notify_PlanetAniLeaveFinish});
  Arrive();
  // A long stay shows that time alone does not send the ship on; only the call below does.
  d.Run(10);
  EXPECT_TRUE(d.IsShown("GOPlanet/planet_06"));
  EXPECT_EQ(ShipView().animator()->CurrentState(), "AfterEnterPlanet");
  EXPECT_EQ(ScrollSpeed(), 0);

  // It leaves from where it is in its orbit, without a jump.
  const engine::Vec2 inOrbit = ShipView().node().Position();
  Game::ship->ShipBeginLeavePlanet();
  d.RunFrames(2);
  EXPECT_LT(glm::distance(ShipView().node().Position(), inOrbit), 0.3f);
  // Leaving has begun, but the target changes only once the planet has gone, from 6 to 7.
  EXPECT_EQ(Game::ship->currentTarget->id, 6);

  d.Gone("GOPlanet");
  d.Run(3);
  EXPECT_EQ(Game::ship->currentTarget->id, 7);
  EXPECT_EQ(ScrollSpeed(), 1);
  EXPECT_EQ(ShipView().node().Scale().x, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Notify_PlanetAniEnterStart", "Notify_PlanetAniEnterFinish",
                                             "Notify_PlanetAniLeaveStart", "Notify_PlanetAniLeaveFinish"}));
}

TEST_F(Flight, AnExploredPlanetIsPassedBy) {
  Enter(5);
  // The start of a visit is recorded too, although it must not come: its absence from the list
  // below proves that the ship did not stop.
  Record({GOPlanet::Notify_PlanetAniEnterStart, GOPlanet::Notify_PlanetAniAutoPassStart,
          GOPlanet::Notify_PlanetAniAutoPassMiddle, GOPlanet::Notify_PlanetAniAutoPassFinish});
  Arrive();
  EXPECT_EQ(ScrollSpeed(), 0);
  d.Gone("GOPlanet");
  EXPECT_EQ(Game::ship->currentTarget->id, 6);
  EXPECT_EQ(ScrollSpeed(), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Notify_PlanetAniAutoPassStart", "Notify_PlanetAniAutoPassMiddle",
                                             "Notify_PlanetAniAutoPassFinish"}));
}

TEST_F(Flight, AGameSavedAtAPlanetStartsInOrbitAndCanLeave) {
  Enter(6, "Looping");
  EXPECT_EQ(World::FindObjectOfType<GOPlanet>()->animatorPlanet->CurrentState(), "Loop");
  EXPECT_EQ(ShipView().animator()->CurrentState(), "AfterEnterPlanet");
  EXPECT_EQ(ScrollSpeed(), 0);
  Game::ship->ShipBeginLeavePlanet();
  d.Gone("GOPlanet");
  EXPECT_EQ(Game::ship->currentTarget->id, 7);
}

TEST_F(Flight, AJumpSetsOutFromTheHeightThatTheLastOneHasFallenTo) {
  EnterDeepSpace();
  engine::Animator& animator = *ShipView().animator();
  // The pairs fit a jump that rises over the first tenth of its time and falls over the rest. At
  // 0.55 it is halfway down, which is the height of 0.05 on the way up; at 1 it has landed and
  // starts from 0. At 0.05 it is still rising, and the new jump starts from the top at 0.1.
  for (auto [before, after] : {std::pair{0.05f, 0.1f}, {0.55f, 0.05f}, {1.f, 0.f}}) {
    animator.Play("Jump", before);
    Skill("SK_TAP").BeginSkill();
    EXPECT_NEAR(animator.NormalizedTime(GOShip::kJumpLayer), after, 1e-4) << before;
  }
  d.RunFrames(5);
  // One label for each of the three taps in the loop.
  EXPECT_EQ(d.Find("GOShip/speedLabel").size(), 3u);
  EXPECT_TRUE(d.Text("GOShip/speedLabel").starts_with("+"));
  d.Gone("GOShip/speedLabel", 2);
}

TEST_F(Flight, AnEngineAppearsWhenBoughtBurnsAtTheShipsSpeedAndChangesColourWithItsLevel) {
  EnterDeepSpace();
  MDEngine& model = *Game::ship->GetEngineByID(8);
  GOEngine& view = ShipView().getEngineByID(8);
  EXPECT_TRUE(ShipView().getEngineByID(1).fires->IsActiveInTree());
  EXPECT_FALSE(view.node().IsActive());

  // The boost starts before the engine is bought, so the new engine has to take up the speed that
  // the ship already has.
  Skill("SK_SPEEDBOOST").BeginSkill();
  model.level = 1;
  // Setting the level changes the model only; the notification, which carries the engine, is what
  // tells the view.
  NotificationCenter::PostEvent(MDEngine::MDEngineEventInstall, &model);
  d.Run(2);
  EXPECT_TRUE(view.fires->IsActiveInTree());
  EXPECT_EQ(view.animator()->CurrentState(), "HighSpeed");

  const auto& picture = *view.node().GetInChildren<EngineSpriteRenderer>()->node().Get<engine::SpriteRenderer>();
  // The colour moves on every 50 levels and comes round after ten: 499 / 50 is 9, which gives
  // colour 10, while 500 / 50 is 10, which wraps to colour 1.
  for (auto [level, colour] : {std::pair{49, 1}, {50, 2}, {499, 10}, {500, 1}}) {
    model.level = level;
    NotificationCenter::PostEvent(MDEngine::MDEngineEventUpgrade, &model);
    d.RunFrames();
    EXPECT_EQ(picture.sprite.Name(), "ship/engine_08_" + std::to_string(colour));
  }
}

TEST_F(Flight, OnlyTheMainSpeedBoostIsSeenAndHeardAndItOutlastsATimeShift) {
  EnterDeepSpace();
  const engine::AudioSource& roar = *World::FindObjectOfType<SoundSystem>()->efxSkillSpeedBoost->audioSource;
  const auto cruise = [] { return ShipView().animator()->CurrentState(1); };
  // The shop's boost must change nothing here: the scroll speed stays 1, with no effect and no
  // sound.
  Skill(GOSkillSpeedBoost::kShopSkillKey).BeginSkill();
  EXPECT_EQ(std::tuple(cruise(), ScrollSpeed(), EffectCount(), roar.IsPlaying()), std::tuple("Running", 1, 0u, false));

  Skill("SK_SPEEDBOOST").BeginSkill();
  EXPECT_EQ(std::tuple(cruise(), ScrollSpeed(), EffectCount()), std::tuple("HighSpeed", 4, 1u));
  // The sound is expected only where its clip is present, so the test also holds without that
  // asset.
  EXPECT_EQ(roar.IsPlaying(), !roar.clip.IsMissing());

  Skill("SK_TIMESHIFT").BeginSkill();
  d.Run(1);
  EXPECT_EQ(std::tuple(cruise(), ScrollSpeed(), EffectCount()), std::tuple("TimeShift", 120, 2u));
  // The time shift is over by now, four seconds after it began, and the main boost still runs: the
  // view returns to its speed of 4, not to 1.
  d.Run(3);
  EXPECT_EQ(std::tuple(cruise(), ScrollSpeed(), EffectCount()), std::tuple("HighSpeed", 4, 1u));

  Skill("SK_SPEEDBOOST").FinishSkill();
  d.Run(1);
  EXPECT_EQ(std::tuple(cruise(), ScrollSpeed(), EffectCount(), roar.IsPlaying()), std::tuple("Running", 1, 0u, false));
}

TEST_F(Flight, TimeShiftsThatOverlapOrEndAtOnceLeaveNoTunnelBehind) {
  EnterDeepSpace();
  Skill("SK_TIMESHIFT").BeginSkill();
  d.Run(1);
  // The second shift begins while the first still runs, so the end of one must neither leave the
  // other's tunnel nor its own behind.
  Skill("SK_TIMESHIFT_HC1").BeginSkill();
  d.Run(4);
  EXPECT_FALSE(d.IsShown("GOSkillSpeedLine2"));

  // No frame runs between the two calls, so the skill ends before its effect has had a chance to
  // play.
  Skill("SK_TIMESHIFT").BeginSkill();
  Skill("SK_TIMESHIFT").FinishSkill();
  d.Run(1);
  EXPECT_FALSE(d.IsShown("GOSkillSpeedLine2"));
  EXPECT_EQ(ScrollSpeed(), 1);
}

TEST_F(Flight, CoinsFallAtTheStormsRateAndEveryEffectRemovesItself) {
  EnterDeepSpace();
  auto& storm = dynamic_cast<GOSkillGoldStorm&>(Skill("SK_GOLDSTORM"));
  storm.BeginSkill();
  // Two and a half intervals give three coins: one at once, one after the first interval and one
  // after the second. The half keeps the count away from the moment when a coin falls.
  d.Run(2.5 / storm.Rate());
  EXPECT_EQ(EffectCount(), 3u);
  storm.FinishSkill();
  Skill("SK_HC2SC").BeginSkill();
  // The three coins are still falling after the storm has ended, and the new skill adds the fourth
  // effect.
  EXPECT_EQ(EffectCount(), 4u);
  d.Run(3);
  EXPECT_EQ(EffectCount(), 0u);
}

TEST_F(Flight, TheCameraLiftsTheShipAboveAnOpenListExceptAtAPlanet) {
  Enter();
  d.Tap("UIMenuBar/menuTglEngine");
  d.Run(1);
  const float top = CameraHeight();
  // A lower camera shows the ship higher up on the screen.
  EXPECT_LT(top, -1);
  d.Tap("UIMenuBar/menuTglSkill");
  d.RunFrames(2);
  // Going from one list to another must not move the camera at all, hence the exact comparison
  // after just two frames.
  EXPECT_EQ(CameraHeight(), top);

  Arrive();
  d.Run(3);
  EXPECT_EQ(CameraHeight(), 0);
  Game::ship->ShipBeginLeavePlanet();
  d.Gone("GOPlanet");
  d.Run(1);
  // The list stayed open during the visit, so the camera goes back to the same height as before.
  EXPECT_EQ(CameraHeight(), top);
}

TEST_F(Flight, TheColourCycleBlendsFromEachColourToTheNextAndComesRound) {
  EnterDeepSpace();
  // The first step counts from the start of the game.
  const double interval = engine::time::Now() + 1;
  World::SceneRoot().AddChild("Cycle", [interval](engine::Node& node) {
    auto& cycle = node.Add<BGColorChanger>();
    cycle.Colors = {{0, 0, 0}, {1, 0, 0}};
    cycle.Interval = float(interval);
  });
  const auto red = [] { return engine::Camera::Main()->backgroundColor.r; };
  // If the game is 5 s old, the interval is 6 s: one second on, the first step is complete and red
  // is 1. Half an interval later it is 0.5 on the way back, and after the other half it is 0, the
  // first colour again.
  d.Run(1);
  EXPECT_NEAR(red(), 1, 0.1);
  d.Run(interval / 2);
  EXPECT_NEAR(red(), 0.5, 0.1);
  d.Run(interval / 2);
  EXPECT_NEAR(red(), 0, 0.1);
}

}  // namespace
