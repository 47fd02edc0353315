/*
 * Sells three single aliens and a random pack for Currency::HC. OfferAt ties a slot's widgets to
 * its price row and to the alien that the market system holds for it, and both display and
 * purchase use that pairing. A purchase charges first, then hands over the aliens, and saves last.
 * Update asks for new offers when the time has come, and the notification redraws the slot it
 * names.
 */
#include "ui/aliens/alien_market.h"

#include "data/progression_tables.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/aliens/alien_loot.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "platform/number_text.h"
#include "scene/exploration/loot_manager.h"
#include "ui/aliens/alien_collection.h"
#include "ui/shop/dlg_not_enough_dm.h"

namespace {

constexpr int kOfferCount = 3;

DateTime NextRefresh() { return DateTime::FromBinary(Game::alienMarketSys->nextAutoRefreshTime); }

/// Hands over a pack that has been paid for.
void OpenPack(const SDAlienMarket& row, LootManager& lootManager) {
  lootManager.ShowAliens(FindAliensOfLoot(row._lootID, LogSource::MKT));
  Game::SaveData();
}

}  // namespace

void UIAlienMarketSingleCell::BindData(const SDAlien* offered) {
  alien = offered;
  node().SetActive(alien != nullptr);
  if (!alien) return;
  // The cell needs an MDAlien, so one is made just for display; the player's own aliens are not
  // touched.
  alienCell->BindData(std::make_shared<MDAlien>(alien->id, false));
  textName->SetText(alien->Name());
}

void UIAlienMarketCell::BindAlienMarket(const SDAlienMarket* row) {
  alienMarket = row;
  node().SetActive(row != nullptr);
  if (!row) return;
  textAmount->SetText(platform::Format("x{0}", row->count));
  textCost->SetText(platform::NumberText(row->cost));
}

void UIAlienMarketCell::OnBtnBuy() {
  // Checked before the charge, so nothing is paid while earlier loot is still on show.
  if (lootManager->LootIsShowing()) return;
  if (Game::player->Cost(Currency::HC, alienMarket->cost, LogSource::MKT, alienMarket->id)) {
    OpenPack(*alienMarket, *lootManager);
  } else {
    Tarnwell::UI::ShowTips(Tarnwell::L10N::T("TEXT_HC_NOT_ENOUGH"));
  }
}

void DlgAlienMarket::OnInit() {
  Dialog::OnInit();
  _dateAutoRefresh = NextRefresh();
  ListenWhileAlive(AlienMarketSystem::Notify_AlienMarketRefreshed, [this](int index) {
    // OfferAt would take any other index for the third slot, so those are dropped here.
    if (index >= 0 && index < kOfferCount) ShowOffer(index);
  });
}

void DlgAlienMarket::OnBegin() {
  Dialog::OnBegin();
  // Rows 1 to 3 price the slots in order, and row 4 is the random pack.
  _alienMarket1 = Game::alienMarketManager.GetObjectByID(1);
  _alienMarket2 = Game::alienMarketManager.GetObjectByID(2);
  _alienMarket3 = Game::alienMarketManager.GetObjectByID(3);
  _alienMarketRandom = Game::alienMarketManager.GetObjectByID(4);
  for (int index = 0; index < kOfferCount; ++index) ShowOffer(index);
  packCell->BindAlienMarket(_alienMarketRandom);
  if (_alienMarketRandom) textPriceRandom->SetText(platform::NumberText(_alienMarketRandom->cost));
}

DlgAlienMarket::Offer DlgAlienMarket::OfferAt(int index) const {
  const AlienMarketSystem& market = *Game::alienMarketSys;
  if (index == 0) return {*singleCell1, *textPrice1, _alienMarket1, market.Alien1()};
  if (index == 1) return {*singleCell2, *textPrice2, _alienMarket2, market.Alien2()};
  return {*singleCell3, *textPrice3, _alienMarket3, market.Alien3()};
}

void DlgAlienMarket::ShowOffer(int index) {
  const Offer offer = OfferAt(index);
  // An alien without a price row is hidden as well, since there is nothing to charge for it.
  offer.cell.BindData(offer.row ? offer.alien : nullptr);
  if (offer.row) offer.price.SetText(platform::NumberText(offer.row->cost));
}

void DlgAlienMarket::Update() {
  const DateTime now = game_clock::Now();
  if (_dateAutoRefresh <= now) {
    Game::alienMarketSys->AutoRefreshMarket();
    // Read again after the refresh. With the old time still in place, the test above would hold in
    // the next frame too and refresh the market again.
    _dateAutoRefresh = NextRefresh();
  }
  textDuration->SetText(Util::FormatTime((_dateAutoRefresh - now).TotalSeconds()));
}

bool DlgAlienMarket::Charge(const SDAlienMarket& row, int sourceId) {
  if (lootManager->LootIsShowing()) return false;
  if (Game::player->Cost(Currency::HC, row.cost, LogSource::MKT, sourceId)) return true;
  DlgNotEnoughDM::ShowForPrice(row.cost, prefabDlgNotEnoughDM);
  return false;
}

void DlgAlienMarket::OnBtnBuy(int index) {
  // Taken before the slot is refreshed, so the charge, the find and the loot display all concern
  // the same alien. Both the row and the alien must be there, as they are dereferenced below.
  const Offer offer = OfferAt(index);
  if (!Charge(*offer.row, offer.alien->id)) return;
  Game::alienSys->FindNewAlien(offer.alien->id, LogSource::MKT);
  lootManager->ShowAliens({offer.alien});
  // Comes after the last use of the offer, because it puts the slot up for renewal.
  Game::alienMarketSys->RefreshAlienByIndex(index);
  Game::SaveData();
}

void DlgAlienMarket::OnBtnBuyRandom() {
  // A pack is not one particular alien, so the source id is 0 where a single purchase passes the
  // alien's id.
  if (Charge(*_alienMarketRandom, 0)) OpenPack(*_alienMarketRandom, *lootManager);
}
