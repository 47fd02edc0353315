/*
 * Runs the pack dialogs from opening to purchase or closing. Opening one sends Start to its
 * analytics function; the first press through BuyOnce then sends Complete, while a close before
 * that sends Fail. The timed dialogs set their item first and then call Present, which drives
 * UpdateLeftTime every second. Purchases go through the shop system, and the callback handed to it
 * shows the result and closes the dialog.
 */
#include "ui/shop/pack_dialogs.h"

#include <utility>

#include "data/global.h"
#include "data/progression_tables.h"
#include "data/shop_table.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/number_text.h"
#include "services/analytics/vx_analytics.h"
#include "services/offers/pack_controllers.h"
#include "services/shop/shop_system.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"

using platform::Format;
using Tarnwell::L10N;

namespace {

const BeginnerPackController& BeginnerOffer() { return *engine::Ref(BeginnerPackController::instance()); }

}  // namespace

void PackDialog::OnBegin() {
  Dialog::OnBegin();
  couldBuy_(GAProgressionStatus::Start);
}

void PackDialog::Close() {
  // The exchange reads the flag and sets it in one step, so Fail goes out only if no counted press
  // or earlier Close came first.
  if (!std::exchange(_haveCompleteLog, true)) couldBuy_(GAProgressionStatus::Fail);
  Dialog::Close();
}

void PackDialog::BuyOnce(bool owned, std::function<void()> onGranted) {
  // Returns before the flag is touched, so a press without an item still leaves Fail to be sent on
  // closing.
  if (!shopItem || IsClosing()) return;
  // Complete stands for the press, not the payment: it is sent before ownership is checked and
  // before the purchase starts, and a second press does not repeat it.
  if (!std::exchange(_haveCompleteLog, true)) couldBuy_(GAProgressionStatus::Complete);
  if (owned) return Close();
  Game::shopSys->TakeOffer(*shopItem, *this, {}, std::move(onGranted));
}

// Needs shopItem to be set already, or the price text is left as it was. The amount is kept for
// ShowGemsArriving.
void TimedPackDialog::Present(double gems) {
  gems_ = gems;
  textHCAmount->SetText(Format(L10N::T("TEXT_IAP_NAME"), gems));
  if (shopItem) textPrice->SetText(shopItem->DisplayPrice());
  InvokeRepeating(1, 1, [this] { UpdateLeftTime(); });
  UpdateLeftTime();
}

void TimedPackDialog::ShowLeftTime(const OfferWindow& offer) {
  const double remaining = offer.RemainTime();
  textLeftTime->node().Parent()->SetActive(remaining > 0);
  if (remaining > 0) textLeftTime->SetText(Format(L10N::T("BEGINNER_PACK_LEFT_TIME"), Util::FormatTime(remaining)));
}

void TimedPackDialog::ShowGemsArriving() {
  // The Gems start from the price's parent node, so callers run this before Close.
  CurrencyDisplay::ShowFlyingCurrency(Currency::HC, gems_, textPrice->node().Parent()->WorldPosition());
}

DlgBeginnerPack::DlgBeginnerPack() : TimedPackDialog(VXAnalytics::ProgressionBeginnerPackCouldBuy) {}

void DlgBeginnerPack::OnBegin() {
  PackDialog::OnBegin();
  shopItem = Game::shopDataManager.BeginenrPack();
  ShowAlien();
  Present(Global::BEGINNER_PACK_HC);
}

void DlgBeginnerPack::ShowAlien() {
  const SDAlien* alien = Game::alienDataManager.GetObjectByID(Global::BEGINNER_PACK_ALIEN);
  imgAlien->sprite = SpriteHelper::AlienSpriteBySDAlien(alien);
  // With no such alien in the table, the labels keep the text they had.
  if (!alien) return;
  for (const auto& label : {textAlienName0, textAlienName1}) {
    if (label) label->SetText(alien->Name());
  }
  for (const auto& label : {textAlienDesc0, textAlienDesc1}) {
    if (label) label->SetText(alien->DescFunc());
  }
}

void DlgBeginnerPack::UpdateLeftTime() {
  ShowLeftTime(BeginnerOffer());
  // The first check keeps the dialog open for an offer that has not started yet, even though its
  // pack is not showing.
  if (BeginnerOffer().HaveStartShowPack() && !BeginnerOffer().IsPackShowing()) Close();
}

void DlgBeginnerPack::OnBtnBuy() {
  BuyOnce(BeginnerOffer().HaveBoughtPack(), [this] {
    ShowGemsArriving();
    Close();
  });
}

DlgPowerupPack::DlgPowerupPack() : TimedPackDialog(VXAnalytics::ProgressionPowerupPackCouldBuy) {}

void DlgPowerupPack::OnBegin() {
  PackDialog::OnBegin();
  shopItem = Game::shopDataManager.PowerupPack();
  // The amount comes from the item's row, not from a global constant as in the beginner pack, and
  // is 0 without a row.
  Present(shopItem ? shopItem->count : 0);
}

// When the time runs out only the countdown row goes; this dialog stays open.
void DlgPowerupPack::UpdateLeftTime() { ShowLeftTime(*engine::Ref(PowerupPackController::instance())); }

void DlgPowerupPack::OnBtnBuy() {
  BuyOnce(OwnsPowerupPack(), [this] {
    ShowGemsArriving();
    Tarnwell::UI::ShowDialog(prefabSuccessTips);
    Close();
  });
}

DlgVIPPack::DlgVIPPack() : PackDialog(VXAnalytics::ProgressionPowerupPackCouldBuy) {}

void DlgVIPPack::OnBegin() {
  PackDialog::OnBegin();
  shopItem = Game::shopDataManager.VIPPack();
  if (!shopItem) return;
  textPrice->SetText(Format(L10N::T("TEXT_VIP_PACK_PRICE_LOCALIZATION"), shopItem->DisplayPrice()));
  textDeclare->SetText(Format(L10N::T("VIP_PACK_DECLARE"), shopItem->DisplayPrice()));
}

void DlgVIPPack::OnBtnBuy() {
  if (!shopItem || IsClosing()) return;
  // Ownership is tested before the purchase starts, so a VIP's press only closes the dialog.
  if (Game::player->IsVIP()) return Close();
  Game::shopSys->TakeOffer(*shopItem, *this, {.sendsProgression = false}, [this] {
    Tarnwell::UI::ShowTips(L10N::T("TIPS_BUY_VIP_SUCCESS"));
    Close();
  });
}

void DlgVIPPack::OnBtnPrivacy() { Tarnwell::UI::OpenLink(Global::PRIVACY_LINK); }

DlgVIPInfo::DlgVIPInfo() : PackDialog(VXAnalytics::ProgressionPowerupPackCouldBuy) {}

void DlgVIPInfo::OnBegin() {
  PackDialog::OnBegin();
  shopItem = Game::shopDataManager.VIPPack();
}
