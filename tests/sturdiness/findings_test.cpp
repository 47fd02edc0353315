// What the monkey and the fuzzers have found, each as a case of its own.

#include "driver/driver.h"
#include "driver/shown_tree.h"
#include "framework/ui.h"
#include "sturdiness/soundness.h"
#include "support/test_support.h"

namespace {

TEST(Findings, ADialogTakesNoTouchBeforeItsFirstFrame) {
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("late"));
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgAlienMarket"));
  const auto buyButtonTakesTouches = [] {
    const ShownTree tree;
    return !tree.Obstacle(*tree.Find("UIAlienMarketSingleCell[1]/OnBtnBuy").at(0));
  };
  EXPECT_FALSE(buyButtonTakesTouches());
  d.Run(0.5);
  EXPECT_TRUE(buyButtonTakesTouches());
}

TEST(Findings, AClanEnergyTooLargeToHoldStaysFinite) {
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("late"));
  Json game = d.State();
  game["clanSys"]["exp"] = 1e308;
  Game::Root().loadJson(game);
  EXPECT_TRUE(NumbersAreFinite(d.State()));
}

}  // namespace
