/*
 * Buys from the shop through the store sheet and checks that a purchase is granted once, survives
 * a restart and leaves nothing when cancelled. Buying runs the same steps for each Offer in the
 * table, first in a process that buys and then in one that only loads the result. The other tests
 * cover an offer that expires during the purchase, prices that come from the store, and skills
 * paid for with gems.
 */
#include "data/config.h"
#include "data/global.h"
#include "game/aliens/alien_system.h"
#include "game/game_fixture.h"
#include "game/offer_grant.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "services/offers/pack_controllers.h"
#include "services/shop/shop_system.h"
#include "support/test_support.h"
#include "ui/shop/shop_driver.h"

namespace {

struct Offer {
  const char* name;
  /// Empty for what the store dialog sells directly.
  std::string cell;
  const char* buyButton;
  double gems;
  bool (*isOwned)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Offer's namespace. It
// makes failures show the offer's name instead of its bytes.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

bool HasBeginnerAlien() {
  const auto alien = Game::alienSys->GetAlienByID(Global::BEGINNER_PACK_ALIEN);
  // Asking for exactly 1 also catches a pack that was granted twice.
  return alien && alien->Count() == 1;
}

using Buying = testing::TestWithParam<Offer>;

TEST_P(Buying, GrantsOnceAndForGoodButNothingWhenCancelled) {
  const Offer& offer = GetParam();
  test::InNewProcess([&] {
    Shopper d;
    d.EnterShop(0);
    d.Tap("UIShopList/btnMoreHC");
    d.Until("DlgShopCell");
    if (!offer.cell.empty()) d.Tap(offer.cell + "/OnBtnClick");
    d.Run(0.5);

    d.Tap(offer.buyButton);
    d.AnswerStore(false);
    EXPECT_EQ(d.Gems(), 0);
    EXPECT_FALSE(offer.isOwned());

    d.DoubleTap(offer.buyButton);
    d.AnswerStore(true);
    EXPECT_FALSE(d.IsShown("Indicator"));
    EXPECT_EQ(d.IsShown("DlgShop/panelHaveBought"), !offer.cell.empty());
    // The balance began at 0, so a double grant would show at once, as 1100 instead of 550 for the
    // Gems offer.
    EXPECT_EQ(d.Gems(), offer.gems);
  });
  test::InNewProcess([&] {
    Shopper d;
    d.UntilScene("PlayScene");
    EXPECT_EQ(d.Gems(), offer.gems);
    EXPECT_TRUE(offer.isOwned());
  });
}

// VIP brings no gems, so only its isOwned can prove the grant, while the plain Gems offer has
// nothing but the balance to prove it.
INSTANTIATE_TEST_SUITE_P(
    Store, Buying,
    testing::Values(Offer{"Gems", "", "DlgShopCell[1]/OnBtnBuy", 550, [] { return Shopper::Gems() > 0; }},
                    Offer{"Beginner", "DlgShopPackCell[0]", "DlgBeginnerPack/OnBtnBuy", 500, HasBeginnerAlien},
                    Offer{"Powerup", "DlgShopPackCell[1]", "DlgPowerupPack/OnBtnBuy", 300, OwnsPowerupPack},
                    Offer{"VIP", "DlgShopPackCell[2]", "DlgVIPPack/OnBtnBuy", 0,
                          [] { return Game::player->IsVIP(); }}));

TEST(Store, APackWhoseDialogExpiresUnderTheSheetIsStillGrantedOnce) {
  Shopper d;
  d.EnterShop(0);
  BeginnerPackController& offer = *BeginnerPackController::instance();
  offer.SetHaveStartShowPack(true);
  offer.SetPackStartTime(platform::clock::UtcNow());
  const EventRecorder pending(Config::Notify_ShopConfirmPendingPurchase);

  d.OpenDialog("Dialogs/DlgBeginnerPack");
  d.Tap("DlgBeginnerPack/OnBtnBuy");
  // The constant is in hours and the shift in seconds. The offer began just now, so its full
  // length ends it while the store sheet is still open.
  d.ShiftClock(Global::BEGINNER_PACK_TIME * 3600);
  d.Gone("DlgBeginnerPack", 2);
  d.AnswerStore(true);
  EXPECT_EQ(pending.Count(), 1);
  EXPECT_EQ(d.Gems(), Global::BEGINNER_PACK_HC);
  EXPECT_TRUE(HasBeginnerAlien());
}

TEST(Store, ItsOwnPricesReplaceTheTablesInOpenCells) {
  Shopper d;
  d.EnterShop();
  d.OpenDialog("Dialogs/DlgShop");
  // Only the first entry may change a cell. The second names no known product and the third is a
  // number instead of text, so cell 1 keeps the table's price.
  platform::settings::Set("storePrices", {{"orvalis.gems_1", "1,09 €"}, {"unknown", "2 €"}, {"orvalis.gems_2", 5}});
  Game::shopSys->OnStaticDataLoaded();
  d.Run(0.1);
  EXPECT_EQ(d.Text("DlgShopCell[0]/textCost"), "1,09 €");
  EXPECT_EQ(d.Text("DlgShopCell[1]/textCost"), "$4.99");
}

TEST(ShopSkills, AShortfallOffersTheNearestPackAndADoubleTapChargesOnce) {
  Shopper d;
  d.EnterShop(45);
  // Cheapest first: Star Gate costs 140, so 95 are missing.
  EXPECT_EQ(d.Text("UIShopSkillCell[4]/textName"), "Star Gate");
  d.Tap("UIShopSkillCell[4]/btnBuy");
  EXPECT_EQ(d.Text("DlgNotEnoughDM/textName"), "100 Gems");
  d.Tap("DlgNotEnoughDM/OnBtnBuy");
  d.AnswerStore(true);
  EXPECT_FALSE(d.IsShown("DlgNotEnoughDM"));
  // The pack of 100 covers the missing 95 and makes 45 + 100 = 145, which shows that buying it
  // does not also buy the skill.
  EXPECT_EQ(d.Gems(), 145);

  // The 145 gems would now cover the price of 140, so only the stopped ship can be why nothing is
  // charged.
  Game::ship->status = Ship::State::Stopped;
  d.Tap("UIShopSkillCell[4]/btnBuy");
  EXPECT_EQ(d.Gems(), 145) << "a time shift needs a ship in flight";

  Game::player->AddCurrency(Currency::HC, 100, LogSource::DEBUG);
  d.DoubleTap("UIShopSkillCell[3]/btnBuy");
  // A second charge would leave 85 instead of 165.
  EXPECT_EQ(d.Gems(), 245 - 80);
  EXPECT_TRUE(d.IsShown("UIShopSkillCell[3]/textCD"));
}

TEST(ShopTab, ThePowerupCellGoesOnceThePackIsOwned) {
  Shopper d;
  d.EnterShop();
  d.Tap("UIShopItemCell/btnBuy");
  d.Tap("DlgPowerupPack/OnBtnBuy");
  d.AnswerStore(true);
  EXPECT_FALSE(d.IsShown("UIShopItemCell"));
}

}  // namespace
