/*
 * Turns a purchased shop item into goods in the running game, saves, and then tells the listeners.
 * `GrantItem` works through the statics of `Game`, so the systems must exist before an offer is
 * granted.
 */
#include "game/offer_grant.h"

#include "data/config.h"
#include "data/global.h"
#include "data/shop_table.h"
#include "framework/notification_center.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/player.h"
#include "online/upload_queue.h"
#include "platform/preferences.h"
#include "scene/skills/go_skill_runner.h"
#include "services/offers/pack_controllers.h"

namespace {

void GrantItem(const SDShopItem& item) {
  Player& player = *Game::player;
  switch (item.type) {
    case SDShopItem::ItemType::HC:
      player.AddCurrency(Currency::HC, item.count, LogSource::IAP, item.id);
      break;
    case SDShopItem::ItemType::BeginnerPack:
      // The amount comes from `Global`; `item.count` plays no part for this pack.
      player.AddCurrency(Currency::HC, Global::BEGINNER_PACK_HC, LogSource::IAP, item.id);
      Game::alienSys->FindNewAlien(Global::BEGINNER_PACK_ALIEN, LogSource::IAP);
      player.haveBoughtBeginnerPack = true;
      // The controller may be absent; the flag set on the player above does not depend on it.
      if (auto* offer = BeginnerPackController::instance()) offer->SetHaveBoughtPack(true);
      break;
    case SDShopItem::ItemType::PowerupPack:
      player.AddCurrency(Currency::HC, item.count, LogSource::IAP, item.id);
      Game::goSkillRunner->ActiveSkillGoldFinger();
      // Posted during the grant, so before the save; `Notify_ShopBuyItemSuccess` follows after it.
      NotificationCenter::PostEvent(Notify_BuyPowerupPackSuccess, &item);
      break;
    case SDShopItem::ItemType::VIPPack:
      player.SetIsVIP(true);
      break;
  }
}

}  // namespace

void GrantOffer(const SDShopItem& item) {
  // The bought flag and the saved game that holds the goods are stored together.
  const platform::preferences::Transaction together;
  // The store hands a purchase over once.
  upload_queue::Granted([&item] { GrantItem(item); });
  // A purchase must not wait for the next autosave.
  Game::SaveData();
  // The payload points at the caller's item, so a listener must not keep it beyond the item's
  // life.
  if (item.type != SDShopItem::ItemType::HC) NotificationCenter::PostEvent(Config::Notify_ShopBuyItemSuccess, &item);
}

// Asks the skill itself, since granting the pack sets no flag on the player.
bool OwnsPowerupPack() { return Game::goSkillRunner->SkillGoldFinger()->CanUsed(); }
