/*
 * Holds the shop's items, gives them the store's prices, and carries a purchase from the press to
 * the grant. OnStaticDataLoaded has to come first, since prices and product ids are looked up in
 * the items it loads. TakeOffer starts the purchase, the store calls back into ShowSheet for the
 * player's decision, and the outcome returns to TakeOffer's callback.
 */
#include "services/shop/shop_system.h"

#include <algorithm>
#include <utility>

#include "data/config.h"
#include "data/shop_table.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/offer_grant.h"
#include "services/analytics/vx_analytics.h"
#include "ui/device/device_screens.h"

using platform::AppStore;
using Tarnwell::UI;

namespace {

const char* FailureKey(AppStore::Outcome outcome) {
  return outcome == AppStore::Outcome::Cancelled ? "STORE_CANCELLED" : "STORE_UNAVAILABLE";
}

}  // namespace

// The callback keeps `this`, so the shop must stay at its address while the store may call it.
ShopSystem::ShopSystem()
    : store_([this](const std::string& productId, auto decided) { ShowSheet(productId, std::move(decided)); }) {}

void ShopSystem::OnStaticDataLoaded() {
  allItems = Game::shopDataManager.CurPlatformItems();
  shopListItems = Game::shopDataManager.GetShopListItems();
  // Asked for last, because OnInitialized matches the prices against allItems.
  store_.RequestPrices([this](const AppStore::Prices& prices) { OnInitialized(prices); });
}

void ShopSystem::OnInitialized(const AppStore::Prices& prices) {
  for (const auto& [productId, price] : prices) {
    // A price for a product that is not among the items is passed over.
    if (const SDShopItem* item = GetItemByProductID(productId)) item->SetStoreDisplayPrice(price);
  }
  NotificationCenter::PostEvent(Config::Notify_ShopOnInitialized);
}

const SDShopItem* ShopSystem::GetItemByProductID(std::string_view iapID) const {
  const auto found = std::ranges::find(allItems, iapID, &SDShopItem::iapID);
  return found == allItems.end() ? nullptr : *found;
}

void ShopSystem::TakeOffer(const SDShopItem& item, engine::Component& buyer, PurchaseOptions options,
                           std::function<void()> onGranted) {
  // One purchase at a time: a second call is dropped without a message, and its onGranted is never
  // called.
  if (store_.IsBusy()) return;
  // Copies what it needs, since it is used again after TakeOffer has returned.
  const auto send = [productId = item.iapID, sends = options.sendsProgression](GAProgressionStatus status) {
    if (sends) VXAnalytics::ProgressionIAP(status, productId);
  };

  send(GAProgressionStatus::Start);
  // The buyer, the parent and the indicator can go while the store is busy, so they are checked on
  // return. The item is held by plain pointer and must outlive the purchase. The indicator appears
  // as the callback is built, before the purchase begins.
  store_.Purchase(item.iapID, [item = &item, buyer = engine::Ref(buyer), parent = engine::Ref(options.parent),
                               indicator = UI::ShowIndicator(options.parent), send,
                               onGranted = std::move(onGranted)](AppStore::Outcome outcome) {
    if (indicator) indicator->Close();
    const bool bought = outcome == AppStore::Outcome::Purchased;
    // A paid purchase is granted here only while its buyer is there. With the buyer gone, the item
    // is passed on by an event instead, so the payment is not lost from sight. A failure with no
    // buyer left shows nothing.
    if (bought && buyer) {
      GrantOffer(*item);
      // What is granted can make its cell go.
      if (buyer) onGranted();
    } else if (bought) {
      NotificationCenter::PostEvent(Config::Notify_ShopConfirmPendingPurchase, item);
    } else if (buyer) {
      UI::ShowTips(Tarnwell::L10N::T(FailureKey(outcome)), {}, parent.Get());
    }
    // Reached in every case, so each Start sent is matched by a Complete or a Fail.
    send(CompleteOrFail(bought));
  });
}

void ShopSystem::ShowSheet(const std::string& productId, std::function<void(bool)> decided) {
  const SDShopItem* item = GetItemByProductID(productId);
  // The player's answer gets back to the store through `decided`, which the screen takes over.
  DeviceScreen::Show(prefabStoreSheet, std::move(decided)).node().Get<StoreSheet>()->BindData(*item);
}
