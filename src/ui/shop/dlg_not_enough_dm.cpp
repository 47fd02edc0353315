/*
 * Offers Gems to a player who can't pay a price. The shop table picks an item for the shortfall,
 * the dialog shows it, and after the purchase the Gems fly and the dialog closes.
 */
#include "ui/shop/dlg_not_enough_dm.h"

#include "data/shop_table.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"
#include "services/shop/shop_system.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"

void DlgNotEnoughDM::ShowForPrice(double price, const engine::Prefab& prefab, engine::Node* parent) {
  // For a price of 100 and 30 Gems in hand, the table is asked for an item to cover 70.
  Tarnwell::UI::ShowDialog<DlgNotEnoughDM>(prefab ? prefab : engine::PrefabAt("Dialogs/DlgNotEnoughDM"), parent)
      ->BindData(Game::shopDataManager.GetShopNearlyItemByHC(price - Game::player->HC()));
}

void DlgNotEnoughDM::BindData(const SDShopItem* item) {
  shopItem = item;
  if (!item) return;
  imgIcon->sprite = SpriteHelper::ShopIAPSpriteBySDShopItem(item);
  textName->SetText(item->Name());
  textDesc->SetText(item->Desc());
  textPrice->SetText(item->DisplayPrice());
}

void DlgNotEnoughDM::OnBtnBuy() {
  // A press during the closing must not begin another purchase.
  if (!shopItem || IsClosing()) return;
  Game::shopSys->TakeOffer(*shopItem, *this, {.parent = node().Parent(), .sendsProgression = false}, [this] {
    CurrencyDisplay::ShowFlyingCurrency(Currency::HC, shopItem->count, textPrice->node().Parent()->WorldPosition());
    Close();
  });
}
