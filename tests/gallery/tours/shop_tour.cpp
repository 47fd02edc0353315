/*
 * Buys packs and watches videos in the shop, and moves the clock to see what becomes of offers and
 * offline income. The tours enter through EnterShop, which ends on the shop tab, and Buy carries a
 * purchase through StoreSheet. Dialogs stack up, so a wait for one to be gone often stands before
 * the tap on what lies beneath it.
 */
#include <utility>

#include "engine/prefab.h"
#include "engine/world.h"
#include "framework/ui.h"
#include "gallery/tour.h"
#include "game/game.h"
#include "services/ads/ad_video_controller.h"
#include "services/offers/pack_controllers.h"

namespace {

// The default is evaluated at each call, so a tour that passes no game gets the fixture afresh.
void EnterShop(Tour& tour, Json game = Driver::Fixture("middle")) {
  tour.EnterGame(std::move(game));
  tour.Run(3);
  tour.Tap("UIMenuBar/menuTglShop");
}

void Buy(Tour& tour, std::string_view button) {
  tour.Tap(button);
  tour.Tap("StoreSheet/btnBuy");
  tour.Gone("StoreSheet");
}

}  // namespace

GALLERY_TOUR(shop) {
  EnterShop(tour);
  tour.Shot("tab");
  tour.Tap("UIShopSkillCell[3]/btnBuy");
  tour.Shot("not_enough_gems");
  tour.Tap("DlgNotEnoughDM/OnBtnBuy");
  tour.Shot("store_sheet");
  tour.Tap("StoreSheet/btnBuy");
  tour.Gone("DlgNotEnoughDM");
  // The same button as before: the first tap failed for want of gems, and the purchase in between
  // pays for this one.
  tour.Tap("UIShopSkillCell[3]/btnBuy");
  tour.Shot("skills", 3);

  tour.Tap("UIShopList/btnMoreHC");
  tour.Shot("store");
  tour.Tap("DlgShopPackCell[0]/OnBtnClick");
  tour.Shot("beginner_pack");
  Buy(tour, "DlgBeginnerPack/OnBtnBuy");
  tour.Gone("DlgBeginnerPack");
  tour.Tap("DlgShopPackCell[2]/OnBtnClick");
  tour.Shot("vip_pack");
  Buy(tour, "DlgVIPPack/OnBtnBuy");
  tour.Run(3);
  tour.Shot("store_after_buying");
  tour.Tap("DlgShop/ButtonClose");
  tour.Shot("tab_end");

  tour.Tap("UIShopItemCell/btnBuy");
  tour.Shot("powerup_pack");
  Buy(tour, "DlgPowerupPack/OnBtnBuy");
  tour.Shot("powerup_bought", 3);
  tour.Tap("Dialog/ButtonConfirm");
  tour.Gone("Dialog");
  tour.Tap("HUD/btnVIPInfo");
  tour.Shot("vip_info");
}

GALLERY_TOUR(offers) {
  // Switches the buttons on by hand, whatever the game has decided about them. It looks up
  // LeftButtons in the world, so the scene has to be loaded, and it is called again after the time
  // away.
  const auto showButtons = [] {
    for (const char* name : {"goBeginnerPack", "goPowerupPack", "goVIPPack"}) {
      engine::World::FindNamed("LeftButtons")->Find(name)->SetActive(true);
    }
  };
  // On a leg that the time away below does not see to its end, so that the ship is still under way at the return.
  Json game = Driver::Fixture("middle");
  game["ship"]["targetID"] = 25;
  EnterShop(tour, game);
  showButtons();
  tour.Shot("buttons");
  tour.Tap("ButtonBeginnerPack");
  tour.Until("DlgBeginnerPack");
  tour.ShiftClock(49 * 3600);
  // The clock set forward is time away, which the player is greeted with first, under the notice of a clock that the
  // server finds wrong.
  tour.Until("Dialog/ButtonConfirm");
  tour.Tap("Dialog/ButtonConfirm");
  tour.Gone("Dialog");
  tour.Tap("UIOfflineIncome/OnBtnCancel");
  tour.Gone("UIOfflineIncome");
  // Waits on the controller itself rather than on something visible, since the pack has to be
  // showing before its button is tapped.
  tour.Until([] { return PowerupPackController::instance()->IsPackShowing(); }, 100);
  showButtons();
  tour.Tap("ButtonPowerupPack");
  tour.Shot("powerup_pack");
  tour.Back();
  tour.Tap("Canvas/btnStore");
  tour.Shot("beginner_pack_ended");
}

GALLERY_TOUR(videos) {
  EnterShop(tour);
  tour.Tap("UIShopAdBoostCell/btnWatch");
  tour.Shot("advert", 1.2);
  tour.Shot("advert_later", 1.5);
  tour.Gone("AdOverlay");
  tour.Gone("Indicator");
  tour.Tap("UIShopVideoCell/btnWatch");
  tour.Until("AlertAddCurrency");
  tour.Gone("AdOverlay");
  tour.Tap("AlertAddCurrency/OnBtnCollect");
  tour.Shot("watched", 3);

  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgSpaceObjVideo"));
  tour.Shot("video_ship");
  tour.Tap("DlgSpaceObjVideo/goBtnCancel");

  for (const double science : {1720.0, 0.0}) {
    AdVideoController::instance()->ShowOfflineDoubleIncome(46.2e6, science);
    // The first round, with 1720, is named offline_doubled, and the second, with 0,
    // offline_doubled_coins.
    tour.Shot(science > 0 ? "offline_doubled" : "offline_doubled_coins");
    tour.Tap("DlgOfflineADReward/OnBtnCollect");
    tour.Gone("DlgOfflineADReward");
  }

  // Saved before the clock is set back 26 hours, so that the time of the save then lies ahead of
  // the clock.
  Game::SaveData();
  tour.ShiftClock(-26 * 3600);
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgNoOfflineIncome"));
  tour.Shot("clock_behind", 2);
}
