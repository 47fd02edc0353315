/*
 * Checks how rewards are shown and paid: coins that fly to a balance, the gem counter that appears
 * for them, and the alert that offers currency. The balance changes at once and the coins only
 * illustrate it, so the tests compare both at the end of a flight. The alert tests end it in
 * different ways and expect its reward exactly once.
 */
#include <gmock/gmock.h>

#include "engine/drawing/screen.h"
#include "engine/drawing/text.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game_fixture.h"
#include "platform/preferences.h"
#include "templates/hud/hud_parts.h"
#include "ui/currency/alert_add_currency.h"
#include "ui/currency/currency_display.h"
#include "ui/currency/currency_labels.h"
#include "ui/currency/flying_currency.h"

namespace {

class Rewards : public GameTest {
 protected:
  void SetUp() override {
    // The base prepares the game and its scene first, and the reward layer is then hung into that
    // scene.
    GameTest::SetUp();
    engine::World::SceneRoot().AddChild("Layer", templates::hud::AddRewardLayer);
    Frame();
  }

  // Coins in flight are children of the display's node. One that has landed is gone from there, so
  // an empty list means that all have arrived.
  static std::vector<const FlyingCurrency*> Coins() {
    std::vector<const FlyingCurrency*> coins;
    for (const engine::Node* child : CurrencyDisplay::instance()->node().Children()) {
      if (const auto* coin = child->Get<FlyingCurrency>()) coins.push_back(coin);
    }
    return coins;
  }

  static void GrantGems(double amount) {
    Game::player->AddCurrency(Currency::HC, amount, LogSource::DEBUG);
    CurrencyDisplay::ShowFlyingCurrency(Currency::HC, amount, {10, -200});
  }

  static UIHC& Counter() { return *CurrencyDisplay::instance()->uiHC; }
  // The counter fades, so its opacity tells whether it can be seen.
  static bool CounterIsSeen() { return Counter().node().Opacity() > 0; }

  static engine::Ref<AlertAddCurrency> Offer(double gems) {
    // Set before the dialog opens, which takes its reward from here.
    AlertAddCurrency::SetParameter(Currency::HC, gems, LogSource::AD);
    return Tarnwell::UI::ShowDialog<AlertAddCurrency>(engine::PrefabAt("Dialogs/AlertAddCurrency"));
  }
};

TEST_F(Rewards, TheCoinsOfARewardAddUpToItAndAllLand) {
  // At most twenty coins fly: 1000 becomes 20 of 50, while 2.5 becomes 1, 1 and a rest of 0.5.
  // Nothing flies for zero or a negative amount.
  const std::pair<double, std::vector<double>> cases[] = {
      {7, std::vector(7, 1.0)}, {1000, std::vector(20, 50.0)}, {2.5, {1, 1, 0.5}}, {0, {}}, {-3, {}}};
  for (const auto& [total, expected] : cases) {
    GrantGems(total);
    std::vector<double> amounts;
    for (const FlyingCurrency* coin : Coins()) amounts.push_back(coin->amount);
    EXPECT_EQ(amounts, expected);
    RunFor(2.6);
    EXPECT_THAT(Coins(), testing::IsEmpty());
    EXPECT_EQ(Counter().textHC->text(), Util::FormatMoney(Game::player->HC()));
  }
}

TEST_F(Rewards, CoinsFlyOnlyWhileTheShipDoesAndFindTheBalanceInAResizedWindow) {
  // The ship has not been launched yet, so no coin may appear.
  CurrencyDisplay::ShowFlyingCurrency(Currency::SC, 5, {0, 0});
  EXPECT_THAT(Coins(), testing::IsEmpty());

  Launch();
  engine::screen::SetWindowSize({750, 1750});
  Frame();
  CurrencyDisplay::ShowFlyingCurrency(Currency::SC, 5, {0, 0});
  ASSERT_EQ(Coins().size(), 5u);
  // The origin lies in the middle of the window, so its top edge is at 875 and the coins must head
  // for the uppermost 100 units.
  EXPECT_GT(Coins().front()->destination.y, 1750 / 2 - 100);
  RunFor(1);
  EXPECT_FALSE(CounterIsSeen());
}

TEST_F(Rewards, OverlappingGemRewardsHoldTheCounterAndNeverCountPastTheBalance) {
  GrantGems(40);
  RunFor(0.9);
  GrantGems(5);
  // This is 3.7 seconds after the first reward and 2.8 after the second. The first alone would
  // have let the counter go, but the second still holds it.
  RunFor(2.8);
  EXPECT_TRUE(CounterIsSeen());
  EXPECT_EQ(Counter().textHC->text(), Util::FormatMoney(Game::player->HC()));
  RunFor(0.6);
  EXPECT_FALSE(CounterIsSeen());
}

TEST_F(Rewards, TheAlertPaysOnceHoweverItEnds) {
  const std::function<void(AlertAddCurrency&)> endings[] = {
      [](AlertAddCurrency& alert) { alert.OnBtnCollect(), alert.OnBtnCollect(); },
      [](AlertAddCurrency&) { Tarnwell::UI::TryCloseTopSideDialog(); },
      [](AlertAddCurrency&) { engine::World::LoadScene("PlayScene"); },
  };
  for (const auto& end : endings) {
    const double before = Game::player->HC();
    const auto alert = Offer(5);
    RunFor(0.5);
    // A later offer overwrites the shared parameter while the alert is open. It must still pay its
    // own 5 gems and not these 999.
    AlertAddCurrency::SetParameter(Currency::SC, 999, LogSource::AD);
    end(*alert);
    RunFor(0.5);
    // The reference turns false once the alert is destroyed.
    EXPECT_FALSE(alert);
    EXPECT_EQ(Game::player->HC(), before + 5);
  }
}

TEST_F(Rewards, QuittingOverTheAlertSavesItsReward) {
  const double expected = Game::player->HC() + 5;
  Offer(5)->OnApplicationQuit();
  // Reading the game back from the preferences shows that the reward was saved and not merely
  // added in memory.
  Load(*platform::json::Parse(platform::preferences::GetString(Game::KeyGameData)));
  EXPECT_EQ(Game::player->HC(), expected);
}

TEST_F(Rewards, TheNextStartPaysOnceForAnAlertThatWasNeverClosed) {
  const double expected = Game::player->HC() + 5;
  // Saved before the offer, so the stored game lacks the 5 gems. The first start adds them, and
  // the second must find nothing more to pay.
  Game::SaveData();
  Offer(5);
  for (int start = 0; start < 2; ++start) {
    Game::LoadSavedGame();
    EXPECT_EQ(Game::player->HC(), expected);
  }
}

}  // namespace
