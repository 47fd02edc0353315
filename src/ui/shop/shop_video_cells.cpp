/*
 * Drives the two shop cells that reward a watched video, one with Gems and one with boost time.
 * The base class refreshes a cell on a timer and on language changes, and each RefreshUI works out
 * the texts and button state afresh from the clock, the VIP status and the boost controller. A
 * press checks the limit again and then starts the video; its callback grants the reward only if
 * it was earned. The Gem cell's last watch time is shared by all its instances and saved in the
 * preferences.
 */
#include "ui/shop/shop_video_cells.h"

#include <algorithm>

#include "data/global.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "game/ship/ad_boost_controller.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "services/ads/rewarded_video.h"
#include "ui/currency/alert_add_currency.h"

using platform::Format;
using Tarnwell::L10N;

namespace {

/// With more boost than this left, another video's hours would not fit.
constexpr int kFullBoostHours = (AdBoostController::MaxWatchTimes - 1) * AdBoostController::AddHoursPerAd;

TimeSpan BoostLeft() { return AdBoostController::instance()->RemaindTime(); }

/// How many videos' worth of boost is left, counting the one that is being used up.
int BoostLevel(TimeSpan left) {
  if (left <= TimeSpan()) return 0;
  // The division counts whole videos and the 1 adds the one in use. If a video gave 4 hours, 5
  // hours left would be 5 / 4 + 1 = 2. The cap stops a completely full boost from counting one too
  // many.
  return std::min(platform::ToInt(left.TotalHours()) / AdBoostController::AddHoursPerAd + 1,
                  AdBoostController::MaxWatchTimes);
}

std::string BoostDesc(TimeSpan left) {
  if (left <= TimeSpan()) return L10N::T("TEXT_SHOP_QB_DESC");
  // The hours are the total, so a full day reads as 24 and not 0; minutes and seconds are the
  // remainders.
  return Format(L10N::T("TEXT_SHOP_QB_DESC_WIP"), platform::ToInt(left.TotalHours()), left.Minutes(), left.Seconds());
}

}  // namespace

void ShopVideoOffer::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { RefreshUI(); });
  InvokeWhileShown(1, 1, [this] { RefreshUI(); });
  RefreshUI();
}

// Pairs with the subscription in OnEnable; without it a hidden cell would go on refreshing.
void ShopVideoOffer::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

DateTime UIShopVideoCell::LastWatchTime() {
  if (_lastWatchTime == kNotRead) {
    // The default makes the cooldown come out as zero or less, so a new player can watch at once.
    // It is cached but not saved; only SetLastWatchTime writes to the preferences.
    const DateTime oneCooldownAgo = game_clock::Now().AddSeconds(-Global::FREE_DM_COOLDOWN);
    _lastWatchTime = platform::preferences::GetInt64(KeyShopLastWatchAD, oneCooldownAgo.ToBinary());
  }
  return DateTime::FromBinary(_lastWatchTime);
}

void UIShopVideoCell::SetLastWatchTime(DateTime time) {
  _lastWatchTime = time.ToBinary();
  platform::preferences::SetInt(KeyShopLastWatchAD, _lastWatchTime);
}

double UIShopVideoCell::CooldownLeft() {
  // In UTC, so that the end of summer time does not add an hour.
  const DateTime last = LastWatchTime().ToUniversalTime();
  return Global::FREE_DM_COOLDOWN - (game_clock::UtcNow() - last).TotalSeconds();
}

bool UIShopVideoCell::IsCDing() { return CooldownLeft() > 0; }

void UIShopVideoCell::RefreshUI() {
  const bool vip = Game::player->IsVIP();
  const double left = CooldownLeft();
  goVIPICon->SetActive(vip);
  textBtn->SetText(L10N::T(vip ? "TEXT_COLLECT" : "TEXT_DLG_VIDEO_BUTTON_WATCH"));
  btnWatch->SetInteractable(left <= 0);
  if (left > 0) {
    const int seconds = platform::ToInt(left);
    // Seconds are the first argument and minutes the second, so translations must place them by
    // index: 125 seconds give 5 and 2.
    textDesc->SetText(Format(L10N::T(vip ? "TEXT_VIP_FREE_HC_CD" : "TEXT_SHOP_VIDEO_CD"), seconds % 60, seconds / 60));
  } else {
    textDesc->SetText(L10N::T(vip ? "TEXT_VIP_FREE_HC_DESC" : "TEXT_SHOP_VIDEO_DESC"));
  }
}

void UIShopVideoCell::OnBtnWatch() {
  if (IsCDing()) return;
  const RewardedVideo video{"FreeHC", "SHOP_AWARD", "HC", platform::NumberText(Global::FREE_DM_COUNT)};
  // The cell may be gone when the video ends. The alert is therefore captured by itself, and only
  // the refresh needs the cell.
  WatchVideoForReward(video, [self = engine::Ref(this), alert = prefabAlertAddCurrency](bool earned) {
    if (!earned) return;
    AlertAddCurrency::SetParameter(Currency::HC, Global::FREE_DM_COUNT, LogSource::AD);
    Tarnwell::UI::ShowDialog(alert);
    // The cooldown starts here, after an earned reward, so a video broken off costs no waiting
    // time.
    SetLastWatchTime(game_clock::Now());
    if (self) self->RefreshUI();
  });
}

void UIShopAdBoostCell::RefreshUI() {
  const bool vip = Game::player->IsVIP();
  const TimeSpan left = BoostLeft();
  const int level = BoostLevel(left);
  const bool hasRoom = !vip && level < AdBoostController::MaxWatchTimes;
  goVIPIcon->SetActive(vip);
  textName->SetText(L10N::T(hasRoom && level > 0 ? "TEXT_SHOP_QB_NAME_WIP" : "TEXT_SHOP_QB_NAME"));
  textDesc->SetText(vip ? L10N::T("TEXT_VIP_AD_BOOST_DESC") : BoostDesc(left));
  textBtn->SetText(vip ? L10N::T("TEXT_VIP_AD_BOOST_BTN") : Format(L10N::T("TEXT_SHOP_QB_BUTTON"), level));
  btnWatch->SetInteractable(hasRoom);
}

void UIShopAdBoostCell::OnBtnWatch() {
  // The button can lag behind by up to a second, so the limit is checked again. With 6 videos of 4
  // hours, say, a press is refused above 5 * 4 = 20 hours left.
  if (Game::player->IsVIP() || BoostLeft().TotalHours() > kFullBoostHours) return;
  const RewardedVideo video{"Boost", "SHOP_BOOST", "BoostTime", platform::NumberText(AdBoostController::AddHoursPerAd)};
  WatchVideoForReward(video, [self = engine::Ref(this)](bool earned) {
    if (!earned) return;
    AdBoostController::instance()->WatchAdSuccess();
    if (self) self->RefreshUI();
  });
}
