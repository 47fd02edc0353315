/*
 * Objects that drift past the ship are made to come one kind at a time, tapped where they can be
 * hit, and checked by what they pay or do. SendOnly must run first in each test, because it starts
 * the flight and rewrites the spawn table; Next then waits for an object and tags it, so that a
 * later call finds a different one. Measured intervals build on that tagging.
 */
#include "engine/time.h"
#include "engine/world.h"
#include "framework/notification_center.h"
#include "framework/util.h"
#include "scene/planet_events.h"
#include "scene/play_fixture.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/space_objects/go_space_object.h"

namespace {

class SpaceObjects : public InFlight {
 protected:
  /// From the next scene on, that kind comes every `seconds` and no other kind comes at all.
  void SendOnly(std::string_view kind, float seconds) {
    // The game is entered before the rows are changed and the scene is loaded again afterwards, so
    // the new intervals are in place when the scene starts. The other kinds get a million seconds,
    // far beyond the length of a test.
    Fly();
    for (const SDSpaceObject* row : Game::spaceObjDataManager.objects) {
      const_cast<SDSpaceObject*>(row)->interval = row->objClass == kind ? seconds : 1e6f;
    }
    d.LoadScene("PlayScene");
  }

  /// Waits for one that has not been seen before.
  GOSpaceObject& Next() {
    // An empty tag means that no earlier call has returned this object.
    const auto isNew = [](engine::Node& node) { return node.Get<GOSpaceObject>() && node.tag.empty(); };
    d.Until([&] { return engine::World::FindNode(isNew) != nullptr; });
    engine::Node& node = *engine::World::FindNode(isNew);
    node.tag = "seen";
    return *node.Get<GOSpaceObject>();
  }

  // Measured in engine time. An object that is already there but untagged would end the wait at
  // once, so callers fetch it with Next() beforehand.
  double SecondsToNext() {
    const double start = engine::time::Now();
    Next();
    return engine::time::Now() - start;
  }
};

TEST_F(SpaceObjects, ACoinAsteroidPaysSecondsOfFlightOnceAndIsNoSpeedTap) {
  SendOnly("SC", 3);
  GOSpaceObject& asteroid = Next();
  const double perSecond = Game::ship->CalcMoneyWithoutSkill(1);
  const double reward = perSecond * asteroid.soInfo.model->value;
  const double coins = Game::player->SC();
  const double taps = Game::statistic->countTapScreen;
  const double stones = Game::statistic->countTapFallingStone;

  TapObject(asteroid.node());
  // The ship goes on earning while the tap is handled, hence a tolerance of a fifth of a second's
  // income.
  EXPECT_NEAR(Game::player->SC() - coins, reward, perSecond / 5);
  EXPECT_EQ(d.Text("GOSpaceObjectFlyNumber/numberFly"), "+" + Util::FormatMoney(reward));
  EXPECT_EQ(Game::statistic->countTapScreen, taps);

  // A tap at the same place now reaches the sky: the asteroid counts once as a stone, and this tap
  // counts as a screen tap.
  TapSky();
  EXPECT_EQ(Game::statistic->countTapFallingStone, stones + 1);
  EXPECT_EQ(Game::statistic->countTapScreen, taps + 1);
}

TEST_F(SpaceObjects, AGemAsteroidPaysItsRowButNotWhileABlackHolePulls) {
  SendOnly("HC", 1);
  const double gems = Game::player->HC();
  GOSkill& pull = *Game::goSkillRunner->GetSkillByKey("SK_BLACKHOLE");
  pull.BeginSkill();
  GOSpaceObject& asteroid = Next();
  TapObject(asteroid.node());
  EXPECT_EQ(Game::player->HC(), gems);

  pull.FinishSkill();
  // The same asteroid is tapped again, so the tap during the pull must not have used it up.
  TapObject(asteroid.node());
  EXPECT_EQ(Game::player->HC(), gems + asteroid.soInfo.model->value);
}

TEST_F(SpaceObjects, ATappedBlackHolePullsTheShipUntilThePlanetComes) {
  SendOnly("BLACKHOLE", 3);
  const double speed = Game::ship->CurrentSpeed();
  // A Ref turns false once its object is gone, which the wait below relies on.
  const engine::Ref hole = Next();
  TapObject(hole->node());
  d.Run(1);
  EXPECT_NEAR(glm::distance(hole->node().Position(), {0, 3.3f}), 0, 0.001);
  EXPECT_GT(Game::ship->CurrentSpeed(), 2 * speed);

  // Covers exactly the distance that is left, so the ship reaches its planet now.
  Game::ship->Advance(Game::ship->currentTarget->distance - Game::ship->distance);
  d.Until([&] { return !hole; }, 3);
  EXPECT_DOUBLE_EQ(Game::ship->CurrentSpeed(), speed);
}

TEST_F(SpaceObjects, TheMainSpeedBoostBringsThemFasterAndAPlanetVisitHoldsThemBack) {
  SendOnly("SC", 6);
  EXPECT_NEAR(SecondsToNext(), 6, 0.7);

  Game::goSkillRunner->GetSkillByKey("SK_SPEEDBOOST_HC2")->BeginSkill();
  // The shop's boost leaves the spawn rate at 1; only the main one changes it.
  EXPECT_EQ(int(SpaceObjectManager::ModifySpeed), 1);
  GOSkill& boost = *Game::goSkillRunner->GetSkillByKey("SK_SPEEDBOOST");
  boost.BeginSkill();
  // This object's wait began before the boost, so it is taken out of the measurement. The next
  // full wait is 2 s instead of 6.
  Next();
  EXPECT_NEAR(SecondsToNext(), 2, 0.25);
  boost.FinishSkill();

  NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniEnterStart);
  // More than two whole intervals of 6 s, so an object would have come if the visit didn't hold
  // them back.
  d.Run(13);
  EXPECT_FALSE(engine::World::FindObjectOfType<GOSpaceObject>());
  NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniLeaveFinish);
  // After the visit the first wait is the row's offset, not its interval.
  EXPECT_NEAR(SecondsToNext(), Game::spaceObjDataManager.GetSpaceObjectByClass("SC")->offset, 0.1);
}

TEST_F(SpaceObjects, TheSaucerHoversInReachAndThenLeaves) {
  SendOnly("VIDEO", 1);
  const engine::Ref saucer = Next();
  d.Run(3);
  EXPECT_LT(std::abs(saucer->node().Position().x), 3);
  d.Until([&] { return !saucer; });
}

TEST_F(SpaceObjects, TheSatelliteOpensATipThatTheSameTouchDoesNotClose) {
  SendOnly("TIPS", 2);
  TapObject(Next().node());
  d.Until("DlgSpaceObjTips");
  EXPECT_THAT(d.Text("DlgSpaceObjTips/textTips"), testing::Not(testing::IsEmpty()));
}

}  // namespace
