/*
 * Photographs the exploration of a planet, the greeting after an hour away and the alien market.
 * Each tour enters a saved game that suits it and then taps through the screens, with the
 * exploration tour putting chosen loot in place before its cards appear.
 */
#include "data/progression_tables.h"
#include "driver/staged_games.h"
#include "gallery/tour.h"
#include "game/game.h"
#include "scene/exploration/go_planet_loot.h"

namespace {

const SDAlien* Alien(int id) { return Game::alienDataManager.GetObjectByID(id); }

}  // namespace

GALLERY_TOUR(exploration) {
  tour.EnterGame(GameArrivingAt(9));
  tour.Until("UIPlanetInfo/btnExplore");
  tour.Shot("arrival");
  tour.Tap("UIPlanetInfo/btnExplore");
  // One card of every kind.
  GOPlanetLoot::SetAllLootData(3.5e6, 5, {Alien(11101), Alien(21101), Alien(31101)});
  tour.Shot("probe", 0.45);
  tour.Shot("scan", 1.2);
  tour.Until("GOLootInfo");
  tour.Shot("cards", 0.9);
  // Five taps for five cards: the two amounts and the three aliens set above.
  for (int card = 0; card < 5; ++card) {
    tour.Run(0.5);
    tour.Tap(375, 500);
  }
  tour.Shot("loot", 0.45);
  TapThroughLoot(tour);
  tour.Shot("explored");
  tour.Tap("UIPlanetInfo/btnScreenshot");
  tour.Shot("photo");
}

GALLERY_TOUR(welcome_back) {
  tour.EnterGame(Driver::Fixture("early"));
  tour.Away(3600);
  tour.Shot("panel", 2);
}

GALLERY_TOUR(aliens) {
  Json game = Driver::Fixture("middle");
  // Kept as text in the save, and enough to pay for the three offers bought below.
  game["player"]["rmb"] = "900";
  tour.EnterGame(game);
  tour.Tap("UIMenuBar/menuTglAlien");
  tour.Tap("UIAlienList/transMarketButton");
  tour.Shot("market");
  for (const std::string offer : {"0", "1", "2"}) {
    tour.Tap("UIAlienMarketSingleCell[" + offer + "]/OnBtnBuy");
    tour.Shot("bought", 0.9);
    tour.Tap("DlgLootInfo/ButtonClose");
    tour.Gone("DlgLootInfo");
  }
  tour.Tap("UIAlienMarketSingleCell[2]/OnBtnClick");
  tour.Shot("card");
  // The first step back leaves the card and the second leaves the market, which uncovers the
  // collection.
  tour.Back();
  tour.Back();
  tour.Shot("collection");
  tour.Tap("UIAlienList/OnBtnHelp");
  tour.Shot("help");
  tour.Back();
  tour.Gone("DlgSpaceObjTips");
  tour.Tap("UIAlienList/OnBtnAllAliens");
  tour.Shot("catalogue");
}
