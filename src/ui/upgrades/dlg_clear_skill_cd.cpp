/*
 * Offers ways to shorten a skill's cooldown: Gems, a video or, for a VIP, a free cut at intervals.
 * BindData must come first, since the other methods use the skill it stores. RefreshDisplayUI then
 * reschedules itself every second, and each way of cutting ends in it, so the dialog closes once
 * no cooldown is left.
 */
#include "ui/upgrades/dlg_clear_skill_cd.h"

#include "data/global.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "platform/number_text.h"
#include "scene/skills/go_skill_runner.h"
#include "services/ads/rewarded_video.h"
#include "ui/common/sprite_helper.h"
#include "ui/shop/dlg_not_enough_dm.h"

using Tarnwell::L10N;

void DlgClearSkillCD::BindData(GOSkill& skill) {
  goSkill = skill;
  imgIcon->sprite = SpriteHelper::SpriteForShopSkill(skill.sdSkill->image);
  textName->SetText(skill.Name());
  RefreshDisplayUI();
}

void DlgClearSkillCD::RefreshDisplayUI() {
  // The buttons call this too; without the cancel, each press would start another chain of timers.
  CancelInvokes();
  const double left = goSkill->RemaindCD();
  if (left <= 0) return Close();

  // The cut offered for a video: with a minimum of 600 seconds and a multiplier of 0.5, say, 500
  // left would go entirely and 2000 would lose 1000.
  const double cut = left <= Global::SKILL_AD_CLEAR_CD_MIN_SECONDS ? left : left * Global::SKILL_AD_CLEAR_CD_MULTIPLIER;
  // With 25 of 100 seconds left the bar is at 0.75.
  imgProgress->fillAmount = left < goSkill->CD() ? static_cast<float>(1 - left / goSkill->CD()) : 0;
  textDesc->SetText(Util::FormatTime(left));
  textPrice->SetText(Util::FormatMoney(Game::goSkillRunner->CostClearCD(left)));
  textADReduceTime->SetText(platform::Format(L10N::T("SK_CLEAR_SINGLE_PART_CD"), Util::FormatTime(cut)));
  ShowFreeCut();
  Invoke(1, [this] { RefreshDisplayUI(); });
}

void DlgClearSkillCD::ShowFreeCut() {
  const bool vip = Game::player->IsVIP();
  btnAD->node().SetActive(!vip);
  btnVIP->node().SetActive(vip);

  const double sinceLast = (game_clock::UtcNow() - DateLastVIPClearSkill).TotalSeconds();
  const double wait = Global::VIP_FREE_CLEAR_SKILL_CD - sinceLast;
  btnVIP->SetInteractable(wait <= 0);
  textBtnVIP->SetText(wait > 0 ? Util::FormatTime(wait) : L10N::T("TEXT_FREE"));
}

void DlgClearSkillCD::OnBtnBuy() {
  // The cooldown may have ended since the last refresh.
  if (goSkill->RemaindCD() <= 0) return Close();

  // The price is worked out again from the time left now, so it can differ from the one last
  // shown.
  const double price = Game::goSkillRunner->CostClearCD(goSkill->RemaindCD());
  if (!Game::player->Cost(Currency::HC, price, LogSource::SKL, goSkill->mdSkill->id())) {
    return DlgNotEnoughDM::ShowForPrice(price, prefabNotEnoughDM);
  }
  Game::goSkillRunner->ClearCDByKey(goSkill->sdSkill->key, false);
  RefreshDisplayUI();
}

void DlgClearSkillCD::OnBtnWatchAD() {
  // The key is copied because the cut must still work if the dialog is gone when the video ends.
  const std::string key = goSkill->sdSkill->key;
  const RewardedVideo video{.position = "ClearSkillCD",
                            .source = "SKILL_CD",
                            .awardType = key,
                            .amount = "1",
                            .indicatorParent = node().Parent()};
  WatchVideoForReward(video, [self = engine::Ref(this), key](bool earned) {
    if (!earned) return;
    Game::goSkillRunner->ClearCDByKey(key, true);
    if (self) self->RefreshDisplayUI();
  });
}

void DlgClearSkillCD::OnBtnVIP() {
  // Noted before the refresh, so that the button shows the new wait at once.
  DateLastVIPClearSkill = game_clock::UtcNow();
  Game::goSkillRunner->ClearCDByKey(goSkill->sdSkill->key, true);
  RefreshDisplayUI();
}
