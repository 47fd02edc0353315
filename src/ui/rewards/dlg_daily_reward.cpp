/*
 * Shows the cycle of daily rewards in cells, together with the next reward and the wait for it.
 * The state lives in the daily reward system: the cells redraw on its notification, while the
 * dialog asks it in each update whether a reward is due. Cells keep a raw pointer to their reward,
 * so the reward table must outlive them.
 */
#include "ui/rewards/dlg_daily_reward.h"

#include "data/reward_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/daily_reward_system.h"
#include "game/game.h"
#include "platform/number_text.h"
#include "scene/exploration/loot_manager.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"

using platform::Format;
using Tarnwell::L10N;

void DailyRewardCell::OnInit() {
  ListenWhileAlive(DailyRewardSystem::Notify_CollectDailyReward, [this] { RefreshUI(); });
}

void DailyRewardCell::BindData(const SDDailyReward* reward) {
  dailyReward = reward;
  imgIcon->sprite = SpriteHelper::DailyRewardSpriteBySDDailyReward(reward);
  textAmount->SetText(Format("+{0}", reward->count));
  textDay->SetText(std::to_string(reward->day));
  RefreshUI();
}

void DailyRewardCell::RefreshUI() {
  const SDDailyReward* next = Game::dailyRewardSys->NextDailyReward();
  // With `daysContinuous` at 3, the cells of days 1 to 3 show as collected, and day 4 is marked if
  // it is the next reward.
  const bool collected = Game::dailyRewardSys->daysContinuous >= dailyReward->day;
  imgHaveCollect->SetEnabled(collected);
  imgNextReward->SetEnabled(next && next->day == dailyReward->day);
  textDay->SetEnabled(!collected);
}

void DailyRewardCell::OnBtnCollect() {
  if (Game::dailyRewardSys->CanCollect(dailyReward)) Game::dailyRewardSys->CollectReward(dailyReward);
}

void DlgDailyReward::OnBegin() {
  Dialog::OnBegin();
  for (const SDDailyReward* reward : Game::dailyRewardDataManager.objects) {
    prefabCell.Instantiate<DailyRewardCell>(*transContent).BindData(reward);
  }
  ShowNextReward();
  // Called by hand so that the button and the countdown are already right when the dialog appears.
  Update();
}

void DlgDailyReward::ShowNextReward() {
  const SDDailyReward* next = Game::dailyRewardSys->NextDailyReward();
  // Without a next reward the widgets keep what they showed last.
  if (!next) return;
  imgIcon->sprite = SpriteHelper::DailyRewardSpriteBySDDailyReward(next);
  // Names the day about to be collected: after 3 days in a row the text gets 4.
  textDay->SetText(Format(L10N::T("TEXT_FORMAT_N_DAYS"), Game::dailyRewardSys->daysContinuous + 1));
  textReward->SetText(next->Desc());
}

void DlgDailyReward::Update() {
  const bool due = Game::dailyRewardSys->CanGetReward();
  btnGetReward->SetInteractable(due);
  textNextReward->node().SetActive(!due);
  // The countdown is hidden while a reward is due, so its text need not be built.
  if (due) return;
  textNextReward->SetText(
      Format("{0} {1}", L10N::T("TEXT_NEXT_DAILY_REWARD"), Util::FormatTime(Game::dailyRewardSys->CDForNextReward())));
}

void DlgDailyReward::OnBtnGetReward() {
  const SDDailyReward* reward = Game::dailyRewardSys->CollectTodayReward();
  // On null there is no reward to animate, and the display stays as it is.
  if (!reward) return;
  if (reward->objClass == SDDailyReward::Class::HC) {
    CurrencyDisplay::ShowFlyingCurrency(Currency::HC, reward->count, imgIcon->node().WorldPosition());
  } else if (!reward->rewardAliens.empty()) {
    lootManager->ShowAliens(reward->rewardAliens);
  }
  ShowNextReward();
}

void DailyRewardButton::OnBtnClick() { Tarnwell::UI::ShowDialog(prefabDlg); }
