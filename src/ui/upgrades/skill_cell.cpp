/*
 * Fills a skill's row and swaps its button for the unlock text until the skill can be unlocked.
 * BindData takes both the scene's skill, which supplies the texts, and its model, which
 * UpgradeCell prices and upgrades.
 */
#include "ui/upgrades/skill_cell.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/research/research_system.h"
#include "scene/skills/go_skill_runner.h"
#include "ui/common/sprite_helper.h"

void UISkillCell::OnInit() {
  ListenWhileShown(AlienSystem::Notify_FindNewAlien, [this] { OnNotifySkillModifyChanged(); });
  ListenWhileShown(MDResearch::Notify_ResearchUpgrade, [this] { OnNotifySkillModifyChanged(); });
}

void UISkillCell::BindData(GOSkill& skill) {
  goSkill = skill;
  mdSkill = skill.mdSkill;
  RefreshUI();
}

Upgradable* UISkillCell::Item() const { return mdSkill.get(); }

void UISkillCell::ShowItem() {
  imgIcon->sprite = SpriteHelper::SpriteForShopSkill(goSkill->sdSkill->image);
  textName->SetText(goSkill->Name());
  textDesc->SetText(goSkill->Desc());
  textUnlockDesc->SetText(goSkill->UnlockDesc());
}

void UISkillCell::UpdateButtonActive() {
  // The base chooses between the unlock and upgrade buttons. The lines below then show or hide
  // their whole area.
  UpgradeCell::UpdateButtonActive();
  transButton->SetActive(IsOffered());
  goLocked->SetActive(!IsOffered());
}

bool UISkillCell::IsOffered() const { return goSkill->CanUnlock(); }

bool UISkillCell::IsLessonItem() const { return goSkill.Get() == Game::goSkillRunner->SkillTap(); }

void UISkillCell::OnBought() {
  // Listeners must cast the payload to exactly `MDSkillBase*`. The lesson is completed only by the
  // lesson's own skill.
  NotificationCenter::PostEvent(Notify_SkillLevelChanged, mdSkill.get());
  if (IsLessonItem()) UpgradeCell::OnBought();
}
