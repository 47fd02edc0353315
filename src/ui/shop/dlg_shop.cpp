/*
 * Fills the shop with three special packs and a list of Gem items. Binding a cell draws it, and it
 * draws again when the shop reports that it is initialised, so a price read too early is replaced.
 * Plain cells buy directly, while a pack's cell opens a dialog of its own and shows one of three
 * panels: price, bought or expired.
 */
#include "ui/shop/dlg_shop.h"

#include "data/config.h"
#include "data/shop_table.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/offer_grant.h"
#include "game/player.h"
#include "services/offers/pack_controllers.h"
#include "services/shop/shop_system.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"

void DlgShopCell::OnInit() {
  ListenWhileShown(Config::Notify_ShopOnInitialized, [this] { RefreshUI(); });
}

void DlgShopCell::BindData(const SDShopItem* item) {
  shopItem = item;
  RefreshUI();
}

void DlgShopCell::RefreshUI() {
  // The notification of the shop may arrive while no item is bound.
  if (!shopItem) return;
  imgIcon->sprite = SpriteHelper::ShopIAPSpriteBySDShopItem(shopItem);
  textHCAmount->SetText(Util::FormatMoney(shopItem->count));
  textDesc->SetText(shopItem->Desc());
  textCost->SetText(shopItem->DisplayPrice());
}

void DlgShopCell::OnBtnBuy() {
  if (!shopItem) return;
  Game::shopSys->TakeOffer(*shopItem, *this, {}, [this] {
    CurrencyDisplay::ShowFlyingCurrency(Currency::HC, shopItem->count, node().WorldPosition());
  });
}

void DlgShopPackCell::OnInit() {
  ListenWhileShown(Config::Notify_ShopOnInitialized, [this] { RefreshUI(); });
  ListenWhileShown(Config::Notify_ShopBuyItemSuccess, [this](const SDShopItem* bought) {
    // A purchase of another item leaves this cell alone.
    if (shopItem && bought->id == shopItem->id) RefreshUI();
  });
}

void DlgShopPackCell::BindData(const SDShopItem* item) {
  shopItem = item;
  RefreshUI();
}

void DlgShopPackCell::OnBtnClick() {
  // The offer may have run out since the last drawing, so the panels are brought up to date before
  // the test below reads them.
  RefreshUI();
  if (panelPrice->IsActive()) Tarnwell::UI::ShowDialog(prefabDlg);
}

void DlgShopPackCell::RefreshUI() {
  if (!shopItem) return;
  const bool isVIPPack = shopItem->type == SDShopItem::ItemType::VIPPack;
  textName->SetText(shopItem->Name());
  textDesc->SetText((isVIPPack ? "x" : "") + Util::FormatMoney(shopItem->count));
  textCost->SetText(isVIPPack ? Tarnwell::L10N::T("TEXT_FREE_TRIAL") : shopItem->DisplayPrice());

  // The beginner pack can expire, so it has a path of its own; the others are either bought or for
  // sale.
  if (shopItem->type == SDShopItem::ItemType::BeginnerPack) return RefreshBeginnerPack();
  const bool bought = isVIPPack ? Game::player->IsVIP() : OwnsPowerupPack();
  ShowPanel(bought ? panelHaveBought : panelPrice);
}

void DlgShopPackCell::RefreshBeginnerPack() {
  const BeginnerPackController& offer = *engine::Ref(BeginnerPackController::instance());
  const double remaining = offer.RemainTime();
  const bool running = remaining > 0;
  if (offer.HaveBoughtPack()) {
    ShowPanel(panelHaveBought);
  } else {
    // `HaveStartShowPack` separates an offer that has run out from one not yet begun: with 0 left,
    // the first shows as expired and the second at its price.
    ShowPanel(offer.HaveStartShowPack() && !running ? panelExpired : panelPrice);
  }

  // `RefreshUI` leads here too, so a tick may still be pending. Left alone, it would start a
  // second chain of ticks beside the new one.
  nextTick_.Cancel();
  textDuration->node().Parent()->SetActive(running);
  if (!running) return;
  textDuration->SetText(Util::FormatTime(remaining));
  // Books a single tick, which books the next. The chain ends with the run that finds no time
  // left, and that run also changes the panel.
  nextTick_ = Invoke(1, [this] { RefreshBeginnerPack(); });
}

void DlgShopPackCell::ShowPanel(const engine::Ref<engine::Node>& shown) {
  // Turning on one panel turns off the other two in the same pass.
  for (const auto& panel : {panelPrice, panelHaveBought, panelExpired}) panel->SetActive(panel == shown);
}

void DlgShop::OnBegin() {
  Dialog::OnBegin();
  cellBeginnerPack->BindData(Game::shopDataManager.BeginenrPack());
  cellPowerUpPack->BindData(Game::shopDataManager.PowerupPack());
  cellVIPPack->BindData(Game::shopDataManager.VIPPack());
  for (const SDShopItem* item : Game::shopSys->shopListItems) {
    prefabCell.Instantiate<DlgShopCell>(*transNormalHC).BindData(item);
  }
}
