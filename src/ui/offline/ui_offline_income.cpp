/*
 * Decides whether the offline panel is due, replaces one that is still open, and fills the new one
 * from the reckoned absence. Each button ends in `Close`, directly or, for the video, through the
 * success notification. `IsClosing` guards these paths, so that a second tap during the closing
 * does nothing.
 */
#include "ui/offline/ui_offline_income.h"

#include "engine/drawing/text.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/offline_income.h"
#include "online/account_system.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_video_controller.h"
#include "services/analytics/vx_analytics.h"
#include "ui/currency/currency_display.h"

void UIOfflineIncome::TryShowOfflineIncomeFromPause(bool fromPause) {
  if (fromPause) Game::offlineIncome->CalcIncome();
  // A game that is about to be replaced greets no one: the panel waits until the game stays, if it does.
  if (AccountSystem::GameAwaitsReplacement()) return;
  // Comes after the replacement check, so that an early return there leaves the request to show
  // the panel untaken.
  if (!Game::offlineIncome->TakeShowOfflineIncome()) return;

  if (_instance) {
    Tarnwell::UI::TryRemoveShowingDialog(_instance.Get());
    _instance->DestroyGameObject();
  }
  Tarnwell::UI::ShowDialog(engine::PrefabAt(kPrefabPath));
}

void UIOfflineIncome::OnInit() {
  Dialog::OnInit();
  _instance = this;
  offlineIncome = Game::offlineIncome.get();
  // Watching the video does not close the panel by itself; this notification does.
  ListenWhileShown(AdVideoController::Notify_OfflineADSuccess, [this] { Close(); });

  // Remembered for `Close`, which reports the end of the progression only if its start was
  // reported here.
  _needLoadAD = !Game::adManager->CanShowVideo();
  if (_needLoadAD) VXAnalytics::ProgressionOfflineLoadAD(GAProgressionStatus::Start);
  panelAD->SetActive(!Game::player->IsVIP());
  panelVIP->SetActive(Game::player->IsVIP());
}

void UIOfflineIncome::OnBegin() {
  Dialog::OnBegin();
  // The panel keeps its own copy, so the buttons work with the amounts on display even if a later
  // pause reckons a new absence.
  _rewardSC = offlineIncome->sc;
  _rewardScience = offlineIncome->science;
  textSC->SetText(Util::FormatMoney(_rewardSC));
  textDistance->SetText(Util::FormatDistance(offlineIncome->distance));
  textScience->SetText(Util::FormatMoney(_rewardScience));
  // Less than one whole point of science hides the row.
  panelScience->SetActive(_rewardScience >= 1);
}

void UIOfflineIncome::OnBtnCancel() {
  if (!IsClosing()) CloseWithCoins(_rewardSC);
}

void UIOfflineIncome::OnBtnWatchAD() {
  if (!IsClosing()) AdVideoController::instance()->WathOfflineVideo(_rewardSC * 2, _rewardScience * 2, &node());
}

void UIOfflineIncome::OnBtnVIPCollect() {
  if (IsClosing()) return;
  // Credits the reward once, but the coins fly for twice as much: with 500 earned, 500 are added
  // here and 1000 are shown, which includes the 500 paid before.
  Game::player->AddCurrency(Currency::SC, _rewardSC, LogSource::DEBUG);
  Game::player->AddCurrency(Currency::Science, _rewardScience, LogSource::DEBUG);
  Game::SaveData();
  CloseWithCoins(_rewardSC * 2);
}

void UIOfflineIncome::CloseWithCoins(double amount) {
  CurrencyDisplay::ShowFlyingCurrency(Currency::SC, amount, textSC->node().WorldPosition());
  Close();
}

void UIOfflineIncome::TouchToContinue() {
  // The visible hint doubles as the flag that touch closing has been set up already.
  if (goTouchToContinue->IsActive()) return;
  goTouchToContinue->SetActive(true);
  CloseOnTouchOutside();
}

void UIOfflineIncome::Close() {
  if (IsClosing()) return;
  if (_needLoadAD) VXAnalytics::ProgressionOfflineLoadAD(GAProgressionStatus::Fail);
  Dialog::Close();
}
