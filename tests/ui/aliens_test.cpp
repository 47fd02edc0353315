/*
 * Plays through the alien tab, the catalogue, the market and the loot dialogs. The fixture starts
 * each test with a chosen number of gems and no aliens, and `OpenMarket` goes on from the opened
 * tab. `CloseLoot` turns a row of dialogs into a list of texts, so that a test can compare their
 * order and amounts at once. Where an open dialog would catch a tap, the tests call the handler
 * directly.
 */
#include "data/progression_tables.h"
#include "engine/prefab.h"
#include "framework/ui.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/player.h"
#include "scene/exploration/loot_manager.h"
#include "ui/aliens/alien_market.h"
#include "ui/driven_test.h"

namespace {

using testing::ElementsAre;

const SDAlien* Alien(int id) { return Game::alienDataManager.GetObjectByID(id); }

class Aliens : public DrivenTest {
 protected:
  void OpenTab(int gems) {
    Json game = Fixture("early");
    // The saved game keeps the gems as text.
    game["player"]["rmb"] = std::to_string(gems);
    EnterGame(game);
    Until("UIMenuBar/menuTglAlien");
    // Only a player with aliens is offered the tab, so they leave at the last moment.
    Game::alienSys->ResetData();
    Tap("UIMenuBar/menuTglAlien");
    Run(0.5);
  }

  engine::Ref<DlgAlienMarket> OpenMarket(int gems) {
    OpenTab(gems);
    auto market = Tarnwell::UI::ShowDialog<DlgAlienMarket>(engine::PrefabAt("Dialogs/DlgAlienMarket"));
    Run(0.5);
    return market;
  }

  /// Closes the loot dialogs one after another, and gives each one's name and amount.
  std::vector<std::string> CloseLoot() {
    std::vector<std::string> shown;
    // Time passes before each check, because the next dialog needs a moment to come up and a gap
    // would end the loop too early.
    for (Run(0.5); IsShown("DlgLootInfo"); Run(0.5)) {
      shown.push_back(Text("DlgLootInfo/textName") + " " + Text("DlgLootInfo/textCount"));
      Tap("DlgLootInfo/ButtonClose");
    }
    return shown;
  }
};

TEST_F(Aliens, TheTabListsThemByIdWithCountsAndMarksNewOnesUntilTheyAreLookedAt) {
  OpenTab(0);
  EXPECT_TRUE(IsShown("UIAlienList/textNoAliens"));
  // Out of order and repeated on purpose: 11103 comes once, 11105 twice and 11107 three times,
  // which sorted by id reads x1, x2, x3.
  for (int id : {11107, 11103, 11105, 11107, 11105, 11107}) Game::alienSys->FindNewAlien(id, LogSource::PL);
  Run(0.1);
  EXPECT_FALSE(IsShown("UIAlienList/textNoAliens"));
  std::vector<std::string> counts;
  for (const ShownNode& count : Find("UIAlienList/textCount")) counts.push_back(count.text);
  EXPECT_THAT(counts, ElementsAre("x1", "x2", "x3"));

  Tap("UIAlienCell[1]/OnBtnClick");
  Run(0.5);
  EXPECT_EQ(Text("DlgAlienInfo/textName"), Alien(11105)->Name());
  EXPECT_EQ(Text("DlgAlienInfo/textCount"), "x2");
  // Looking at one alien clears its own mark and leaves its neighbour's.
  EXPECT_TRUE(IsShown("UIAlienCell[0]/UIPrompt"));
  EXPECT_FALSE(IsShown("UIAlienCell[1]/UIPrompt"));
}

TEST_F(Aliens, TheCatalogueOpensOnlyThoseThatWereFound) {
  OpenTab(0);
  Tap("UIAlienList/OnBtnAllAliens");
  Tap("UIAlienCell[0]/OnBtnClick");
  Run(0.5);
  EXPECT_FALSE(IsShown("DlgAlienInfo"));
  Back();
  Gone("DlgAllAliens");

  Game::alienSys->FindNewAlien(31101, LogSource::PL);
  Tap("UIAlienList/OnBtnAllAliens");
  // The catalogue has a cell for each alien whether found or not, so 31101 stands at index 30
  // although it is the only one found.
  Tap("UIAlienCell[30]/OnBtnClick");
  Run(0.5);
  EXPECT_EQ(Text("DlgAlienInfo/textName"), Alien(31101)->Name());
}

TEST_F(Aliens, AnOfferIsChargedOnceSavedAtOnceAndReplacedAlone) {
  const auto market = OpenMarket(1000);
  // A copy, because the purchase replaces the offer in the system itself.
  const AlienMarketSystem before = *Game::alienMarketSys;
  std::vector<int> refreshed;
  NotificationCenter::AddEventListener(AlienMarketSystem::Notify_AlienMarketRefreshed, this,
                                       [&](int index) { refreshed.push_back(index); });

  Tap("UIAlienMarketSingleCell[1]/OnBtnBuy");
  // Both calls arrive while the first purchase is still being shown, and neither may charge
  // anything.
  market->OnBtnBuy(1);
  market->OnBtnBuyRandom();
  // Cells count from 0 and offers from 1: cell 1 sells offer 2, which is `alienID2`.
  EXPECT_EQ(Game::player->HC(), 1000 - Game::alienMarketManager.GetObjectByID(2)->cost);
  // Read before any loot dialog is closed, so a player who quits now keeps the alien.
  EXPECT_THAT(Json::parse(Pref(Game::KeyGameData).get<std::string>())["alienSys"]["aliens"],
              ElementsAre(Json{{"id", before.alienID2}, {"count", 1}}));
  EXPECT_THAT(CloseLoot(), ElementsAre(before.Alien2()->Name() + " x 1"));
  EXPECT_THAT(refreshed, ElementsAre(1));
  EXPECT_EQ(Text("UIAlienMarketSingleCell[1]/textName"), Game::alienMarketSys->Alien2()->Name());
}

TEST_F(Aliens, APackShowsEachOfItsAliensAndAPlayerWhoIsShortPaysNothing) {
  // Two packs take 440 of the 450 gems, 220 each, so the third try finds only 10.
  const auto market = OpenMarket(450);
  Tap("DlgAlienMarket/OnBtnBuyRandom");
  EXPECT_EQ(CloseLoot().size(), 3u);
  market->packCell->OnBtnBuy();
  EXPECT_EQ(CloseLoot().size(), 3u);

  // The cell answers a lack of gems with a passing tip, while the dialog's button opens
  // DlgNotEnoughDM.
  market->packCell->OnBtnBuy();
  Until("Tips");
  Gone("Tips");
  Tap("DlgAlienMarket/OnBtnBuyRandom");
  Until("DlgNotEnoughDM");
  EXPECT_EQ(Game::player->HC(), 10);
  EXPECT_EQ(Game::alienSys->AlienCount(), 6);
}

TEST_F(Aliens, TheOpenMarketRestocksWhenItsTimeComes) {
  OpenMarket(0);
  // Noted before the clock moves, since the restock overwrites it.
  const int64_t due = Game::alienMarketSys->nextAutoRefreshTime;
  ShiftClock(5 * 3600);
  Run(0.1);
  EXPECT_GT(Game::alienMarketSys->nextAutoRefreshTime, due);
  EXPECT_EQ(Text("UIAlienMarketSingleCell[0]/textName"), Game::alienMarketSys->Alien1()->Name());
  EXPECT_FALSE(IsShown("UIAlienList/UIPrompt"));
}

TEST_F(Aliens, ABatchShowsCoinsThenGemsThenAliensAndAnEmptyOneNothing) {
  LootManager& loot = *OpenMarket(0)->lootManager;
  EXPECT_FALSE(loot.ShowAliens({}));
  EXPECT_FALSE(loot.LootIsShowing());

  // The batch is handed over in this static parameter, so it must be filled before ShowNextLoot
  // takes it.
  LootManager::parameter.emplace(1500, 2500, std::vector{Alien(11101)});
  EXPECT_TRUE(loot.ShowNextLoot());
  EXPECT_THAT(CloseLoot(), ElementsAre("Coins x 1.50K", "Gems x 2.50K", Alien(11101)->Name() + " x 1"));
  EXPECT_FALSE(loot.LootIsShowing());
}

}  // namespace
