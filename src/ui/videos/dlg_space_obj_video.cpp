/*
 * Offers a random reward for a video, or hands it straight to a VIP. OnBegin rolls the reward
 * once, and the label, the collect button and the video all use that same roll. Watching closes
 * the dialog at once, and the outcome is handled later by a callback that no longer needs it.
 */
#include "ui/videos/dlg_space_obj_video.h"

#include "data/global.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/vx_analytics.h"
#include "ui/currency/alert_add_currency.h"
#include "ui/currency/currency_display.h"

void DlgSpaceObjVideo::OnBegin() {
  Dialog::OnBegin();
  RollReward();
  imgIcon->sprite = _currency == Currency::SC ? sprSC : sprHC;
  textAmount->SetText("+" + Util::FormatMoney(_rewardAmount));
  VXAnalytics::ProgressionUFOCouldWatch(GAProgressionStatus::Start);

  const bool vip = Game::player->IsVIP();
  goBtnCancel->SetActive(!vip);
  goBtnWatch->SetActive(!vip);
  goBtnVIPCollect->SetActive(vip);
}

void DlgSpaceObjVideo::RollReward() {
  // With a probability of 0.25, a draw of 0.2 gives HC and a draw of 0.6 falls through to SC.
  if (Global::VIDEO_REWARD_HC_PROB >= platform::random::Value()) {
    _currency = Currency::HC;
    _logResourceType = ResourceType::HC;
    _rewardAmount = Global::VIDEO_REWARD_HC_COUNT;
    return;
  }
  const Ship& ship = *Game::ship;
  // The currency and log type keep their initial SC values here. The amount is the money for the
  // distance that the ship makes in VIDEO_REWARD_SC_TIME, so it grows with the ship.
  _rewardAmount = ship.CalcMoneyByDistanceWithouthSkill(ship.CalcDistanceWithShopBoost(Global::VIDEO_REWARD_SC_TIME));
}

void DlgSpaceObjVideo::OnBtnCancel() {
  VXAnalytics::ProgressionUFOCouldWatch(GAProgressionStatus::Fail);
  Close();
}

void DlgSpaceObjVideo::OnBtnVIPCollect() {
  // A second tap while the dialog is closing must not pay again.
  if (IsClosing()) return;
  Game::player->AddCurrency(_currency, _rewardAmount, LogSource::AD);
  CurrencyDisplay::ShowFlyingCurrency(_currency, _rewardAmount, imgIcon->node().WorldPosition());
  Close();
}

void DlgSpaceObjVideo::OnBtnWatch() {
  if (IsClosing()) return;
  VXAnalytics::ProgressionUFOCouldWatch(GAProgressionStatus::Complete);
  VXAnalytics::ProgressionUFOWatch(GAProgressionStatus::Start);
  const RewardedVideo video{.position = "SpaceObject",
                            .source = "SO",
                            .awardType = _logResourceType == ResourceType::SC ? "SC" : "HC",
                            .amount = platform::NumberText(_rewardAmount),
                            .amountOnFailure = "0"};
  WatchVideoForReward(video,
                      [currency = _currency, amount = _rewardAmount, alert = prefabAlertAddCurrency](bool earned) {
                        if (earned) {
                          // The alert takes its values from this static call, so it must come
                          // before the dialog is shown.
                          AlertAddCurrency::SetParameter(currency, amount, LogSource::AD);
                          Tarnwell::UI::ShowDialog(alert);
                          Game::statistic->TapVideoShip();
                        }
                        VXAnalytics::ProgressionUFOWatch(CompleteOrFail(earned));
                      });
  Close();
}
