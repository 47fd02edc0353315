/*
 * Lists the achievements and lets the player collect their awards stage by stage. A press goes to
 * the achievement system, and the cell redraws when the system announces the collection, so the
 * button's handler sets no widget itself. The badge on the opening button polls the same system.
 */
#include "ui/rewards/dlg_achievement.h"

#include "data/reward_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/util.h"
#include "game/achievement_system.h"
#include "game/game.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"
#include "ui/prompts/ui_prompt_manager.h"

void AchievementCell::OnInit() {
  ListenWhileAlive(AchievementSystem::Notify_CollectAward, [this](MDAchievement* collected) {
    // The notification reaches the cells of other achievements too, so the ids are compared first.
    if (collected->id() == achievement->id()) RefreshUI();
  });
}

void AchievementCell::BindData(std::shared_ptr<MDAchievement> model) {
  achievement = std::move(model);
  imgIcon->sprite = SpriteHelper::AchievementSpriteBySDAchievement(achievement->model);
  textName->SetText(achievement->model->Name());
  RefreshUI();
}

void AchievementCell::RefreshUI() {
  textProgress->SetText(achievement->Desc());
  int stage = 0;
  for (const auto& star : {imgStar1, imgStar2, imgStar3, imgStar4, imgStar5, imgStar6}) {
    // With a `collectCount` of 2, 2 > 0 and 2 > 1 light the first two stars, and 2 > 2 leaves the
    // third dark.
    star->SetEnabled(achievement->collectCount > stage++);
  }
  const bool complete = achievement->HaveCollectAll();
  textAward->SetText(complete ? "" : Util::FormatMoney(achievement->CurAward()));
  imgComplete->SetEnabled(complete);
  btnCollect->node().SetActive(!complete);
  btnCollect->SetInteractable(achievement->CanCollect());
}

void AchievementCell::OnBtnCollect() {
  if (!achievement->CanCollect()) return;
  // The call returns the gems to show in flight.
  const double gems = Game::achievementSys->CollectAward(*achievement);
  CurrencyDisplay::ShowFlyingCurrency(Currency::HC, gems, btnCollect->node().WorldPosition());
}

void DlgAchievement::OnBegin() {
  Dialog::OnBegin();
  for (const auto& achievement : Game::achievementSys->achievements) {
    prefabCell.Instantiate<AchievementCell>(*transContent).BindData(achievement);
  }
}

void AchievementButton::OnEnable() {
  // The first check comes without a wait, and later ones follow at intervals of `delay`.
  InvokeWhileShown(0, delay, [this] { Game::promptManager->SetPrompt(node(), Game::achievementSys->HaveNewAward()); });
}
