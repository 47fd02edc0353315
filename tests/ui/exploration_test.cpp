/*
 * Plays the visit to a planet from arrival to departure: exploring, turning the loot cards and
 * leaving. `ArriveAt` brings the ship there, and `Deal` swaps the finds for chosen ones, so that a
 * test knows its cards. `Cards` gives their faces as a short string, which makes the order of
 * turning easy to compare.
 */
#include "data/progression_tables.h"
#include "driver/staged_games.h"
#include "framework/notification_center.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "scene/exploration/go_planet_loot.h"
#include "scene/flight/go_ship.h"
#include "tools/tester_switches.h"
#include "ui/driven_test.h"

namespace {

constexpr int kBarrenPlanet = 6;
constexpr int kHabitablePlanet = 9;

class Exploration : public DrivenTest {
 protected:
  void ArriveAt(int planet) {
    EnterGame(GameArrivingAt(planet));
    Until("UIPlanetInfo/btnExplore");
    Run(0.5);
  }

  /// Explores, but shows these finds, and waits until the cards take touches.
  void Deal(double sc, double hc, const std::vector<int>& alienIds) {
    Tap("UIPlanetInfo/btnExplore");
    std::vector<const SDAlien*> aliens;
    for (int id : alienIds) aliens.push_back(Game::alienDataManager.GetObjectByID(id));
    // Placed between the tap and the cards: the tap sets the planet's own finds, and these must
    // replace them before they are dealt.
    GOPlanetLoot::SetAllLootData(sc, hc, aliens);
    Until("GOExplorePlanet/textLiveEnable");
    Run(1);
  }

  // Taps a spot away from the cards, which turns the next one or, when all are done, ends the
  // show.
  void TapSky(double thenWait) {
    Tap(375, 500);
    Run(thenWait);
  }

  /// A letter for each card: 'U' when it is face up.
  std::string Cards() {
    // For example "-U--" means four cards of which only the second is face up.
    std::string cards;
    for (size_t i = 0; i < Find("GOLootInfo").size(); ++i) {
      cards += IsShown("GOLootInfo[" + std::to_string(i) + "]/imgIcon") ? 'U' : '-';
    }
    return cards;
  }
};

TEST_F(Exploration, DoubleTapsPayOnceAndLeaveOnce) {
  ArriveAt(kBarrenPlanet);
  const double gems = Game::player->HC();
  const int aliens = Game::alienSys->AlienCount();
  int departures = 0;
  NotificationCenter::AddEventListener(Ship::Notify_ShipLeavePlanet, this, [&] { ++departures; });

  DoubleTap("UIPlanetInfo/btnExplore");
  EXPECT_EQ(Game::player->HC(), gems + Game::ship->currentTarget->hc);
  // Two of the cards are the coins and the gems, and each of the others is an alien.
  EXPECT_EQ(Game::alienSys->AlienCount(), aliens + GOPlanetLoot::LootCount() - 2);
  Until("GOExplorePlanet/textLiveEnable");
  EXPECT_EQ(Text("GOExplorePlanet/textLiveEnable"), "Uninhabitable");
  TapThroughLoot(*this);
  Run(0.5);
  EXPECT_FALSE(IsShown("UIPlanetInfo/goPanelLiveable"));

  DoubleTap("UIPlanetInfo/btnLeave");
  Until([] { return Game::ship->status == Ship::State::Straight; });
  // The second tap lands on whatever lies under the first by then, and must not send the ship off
  // again.
  EXPECT_EQ(departures, 1);
  EXPECT_EQ(Game::ship->currentTarget->id, kBarrenPlanet + 1);

  // The next visit starts afresh.
  Game::ship->DebugGoPlanet(kHabitablePlanet);
  Until("UIPlanetInfo/btnExplore");
  Deal(1, 1, {});
  EXPECT_EQ(Text("GOExplorePlanet/textLiveEnable"), "Habitable");
  // Two finds give two cards, both face down again: nothing is left of the visit before.
  EXPECT_EQ(Cards(), "--");
  TapThroughLoot(*this);
  EXPECT_TRUE(IsShown("UIPlanetInfo/goPanelLiveable"));
  Tap("UIPlanetInfo/btnLeave");
  EXPECT_EQ(departures, 2);
}

TEST_F(Exploration, CardsTurnInOrderAroundOneThatWasPickedAndTheLastMustFinishTurning) {
  ArriveAt(kBarrenPlanet);
  Deal(1500, 5, {11101, 21101});
  EXPECT_EQ(Cards(), "----");

  // The second tap on the same card must neither turn it back nor turn another.
  for (int again = 0; again < 2; ++again) {
    Tap("GOLootInfo[1]/OnBtnClick");
    Run(0.5);
    EXPECT_EQ(Cards(), "-U--");
  }
  // The sky turns the leftmost card that is still down: first 0, then 2, because 1 was picked by
  // hand.
  TapSky(0.5);
  TapSky(0.5);
  EXPECT_EQ(Cards(), "UUU-");
  // The next tap comes 0.1 seconds into the last card's turn. It must not end the show, or the
  // player would miss that find.
  TapSky(0.1);
  TapSky(1);
  EXPECT_EQ(Cards(), "UUUU");
  EXPECT_EQ(Text("GOLootInfo[0]/textCurrencyCount"), "+1.50K");
  EXPECT_EQ(Text("GOLootInfo[3]/textAlienCount"), "+1");
  EXPECT_TRUE(IsShown("GOLootInfo[3]/goStar2"));
  EXPECT_FALSE(IsShown("GOLootInfo[3]/goStar3"));

  // With all cards up, a tap on a card ends the show just like one on the sky.
  Tap("GOLootInfo[0]/OnBtnClick");
  Until("UIPlanetInfo/btnLeave", 1);
}

TEST_F(Exploration, EndsAtTheFirstTouchWhenNothingWasFound) {
  ArriveAt(kBarrenPlanet);
  Deal(0, 0, {});
  TapSky(1);
  EXPECT_TRUE(IsShown("UIPlanetInfo/btnLeave"));
}

TEST_F(Exploration, EndsEvenWithMoreFindsThanCards) {
  ArriveAt(kBarrenPlanet);
  // Coins, gems and 20 aliens make 22 finds. Those without a card must not keep the show waiting.
  Deal(1, 1, std::vector(20, 11101));
  TapThroughLoot(*this);
  EXPECT_FALSE(IsShown("UIPlanetInfo/btnExplore"));
}

TEST_F(Exploration, ScreenshotModeGivesTheShipAndTheButtonsBack) {
  ArriveAt(kBarrenPlanet);
  Tap("UIPlanetInfo/btnScreenshot");
  EXPECT_FALSE(IsShown("UIPlanetInfo/btnExplore"));
  Tap("UIPlanetInfo/tglShowShip");
  EXPECT_FALSE(GOShip::instance()->shipPart->IsActiveInTree());
  // The ship is still switched off here, so closing has to bring it back as well as the buttons.
  Tap("UIPlanetInfo/OnBtnClose");
  EXPECT_TRUE(GOShip::instance()->shipPart->IsActiveInTree());
  EXPECT_TRUE(IsShown("UIPlanetInfo/btnExplore"));
}

TEST_F(Exploration, ATesterIsPaidWithoutTheAnimation) {
  // With this on, the reward and the way out are there right after the tap, with no waiting in
  // between.
  TesterSwitches::PassExploreAni = true;
  ArriveAt(kBarrenPlanet);
  const double gems = Game::player->HC();
  EXPECT_EQ(Text("UIPlanetInfo/textDebugID"), "ID:6");
  Tap("UIPlanetInfo/btnExplore");
  EXPECT_GT(Game::player->HC(), gems);
  EXPECT_TRUE(IsShown("UIPlanetInfo/btnLeave"));
}

}  // namespace
