/*
 * Taps the buttons of two tester scenes and reads back status texts, animator states and the
 * planet or engine that is shown. Each test enters a game from a fixture first, then loads the
 * scene over it, and finds its way back to PlayScene through the scene's own button.
 */
#include "tools/test_scenes/flight_test_scenes.h"

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/animator.h"
#include "engine/widgets/dropdown.h"
#include "engine/world.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/flight/ship_parts.h"

namespace {

TEST(TestPlanetsScene, PlaysOnePlanetAtATimeAndSaysWhatItDoes) {
  Driver d;
  d.EnterGame(Driver::Fixture("early"));
  d.LoadScene("TestPlanets");
  // Returns the status as it stands right after the tap, so a refusal can be compared with the tap
  // that caused it.
  const auto press = [&d](const std::string& button) {
    d.Tap("TestPlanets/" + button);
    return d.Text("TestPlanets/textStatus");
  };
  // This refusal needs a scene without a planet, so it is checked before the first Enter.
  EXPECT_EQ(press("OnBtnLeave"), "Error: Create Planet First");
  d.Tap("TestPlanets/dropDown");
  d.Tap("Canvas/Option2");
  // Each round has to leave its planet, or the next button would be refused like the second press
  // here.
  for (auto [button, status] : {std::pair{"OnBtnEnter", "Status: Enter"}, {"OnBtnLoop", "Status: Loop"}}) {
    EXPECT_EQ(press(button), status);
    EXPECT_EQ(press(button), "Error: Leave cur planet first");
    EXPECT_EQ(d.Find("GOPlanet/planet_03").size(), 1u);
    EXPECT_EQ(press("OnBtnLeave"), "Status: Leaved");
    d.Gone("GOPlanet");
  }
  EXPECT_EQ(press("OnBtnAutoPass"), "Status: AutoPass");
  d.Gone("GOPlanet");

  // The option is replaced by a name without a template, to reach the error that the listed
  // planets do not give.
  engine::World::FindObjectOfType<TestPlanets>()->dropDown->SetOptions({"atlantis"});
  EXPECT_EQ(press("OnBtnEnter"), "Error: No template for planet atlantis");
  d.Tap("TestPlanets/OnBtnBack");
  d.UntilScene("PlayScene");
}

TEST(TestShipSceneButtons, PlayEveryAnimationAndLeaveTheJourneyAlone) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  // Noted before the scene loads, because the buttons below imitate launches and arrivals that
  // must not move the real journey.
  const int target = Game::ship->currentTarget->id;
  d.LoadScene("TestShipScene");
  d.RunFrames();
  EXPECT_FALSE(d.IsShown("GOEngine"));

  d.Tap("TestShipScene/dropdown");
  d.Tap("Canvas/Option1");
  d.Tap("TestShipScene/OnBtnInstallNewEngine");
  d.Run(2);
  EXPECT_EQ(d.Find("GOEngine").size(), 1u);
  for (auto [button, state] :
       {std::pair{"OnBtnSUpgradeEngine", "SmallUpgrade"}, {"OnBtnBUpgradeEngine", "BigUpgrade"}}) {
    d.Tap(std::string("TestShipScene/") + button);
    EXPECT_EQ(GOShip::instance()->getEngineByID(2).animator()->CurrentState(1), state);
  }
  d.Tap("TestShipScene/OnBtnRemoveAllEngine");
  EXPECT_FALSE(d.IsShown("GOEngine"));
  d.Tap("TestShipScene/DebugAniTap");
  EXPECT_EQ(d.Text("GOShip/speedLabel"), "500km/s");

  // The states are read after 7 seconds, when passing animations have settled: launching and
  // leaving a planet therefore both end in NormalFly.
  for (auto [button, state] : {std::pair{"OnBtnPrepareLaunch", "BeforeLaunch"},
                               {"OnBtnLaunch", "NormalFly"},
                               {"OnButtonPlanetArriving", "AfterEnterPlanet"},
                               {"OnButtonPlanetLeaving", "NormalFly"}}) {
    d.Tap(std::string("TestShipScene/") + button);
    d.Run(7);
    EXPECT_EQ(GOShip::instance()->animator()->CurrentState(), state) << button;
  }
  d.Tap("TestShipScene/OnButtonAutoPass");
  EXPECT_TRUE(d.IsShown("GOPlanet"));
  d.Gone("GOPlanet");
  EXPECT_EQ(Game::ship->currentTarget->id, target);

  d.Tap("TestShipScene/OnButtonBack");
  d.UntilScene("PlayScene");
  d.LoadScene("TestBGScene");
  EXPECT_TRUE(d.IsShown("TestBGScene") && d.IsShown("GOBackground"));
}

}  // namespace
