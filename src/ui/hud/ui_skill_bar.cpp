/*
 * Pairs the main skills with a fixed row of buttons when the bar begins, then polls both sides
 * every frame. The bar decides which buttons are visible, while each button derives its own look
 * from the state of its skill. A tap casts a ready skill or offers to clear the cooldown of a
 * cooling one. Level changes arrive by notification, so the level text is not rewritten every
 * frame.
 */
#include "ui/hud/ui_skill_bar.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/ship/voyage.h"
#include "game/statistic.h"
#include "online/qv_notification_controller.h"
#include "scene/skills/go_skill_runner.h"
#include "ui/common/sprite_helper.h"
#include "ui/upgrades/dlg_clear_skill_cd.h"
#include "ui/upgrades/skill_cell.h"

namespace {

// A duration or cooldown of zero gives 0 and not a division by zero.
float Share(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0; }

}  // namespace

void UISkillButton::OnInit() {
  ListenWhileAlive(UISkillCell::Notify_SkillLevelChanged,
                   [this](const std::any& obj) { OnNotifySkillLevelChanged(obj); });
}

void UISkillButton::SetSkill(GOSkill& shown) {
  _skill = shown;
  SetupBaseInfo();
  RefreshStatus();
}

void UISkillButton::SetupBaseInfo() {
  imgIcon->sprite = SpriteHelper::SpriteForShopSkill(_skill->sdSkill->image);
  ShowLevel();
}

void UISkillButton::ShowLevel() { textLevel->SetText(std::to_string(_skill->mdSkill->level)); }

void UISkillButton::OnNotifySkillLevelChanged(const std::any& obj) {
  // The pointer form of `any_cast` yields null for a payload of another type where the reference
  // form would throw. The notification reaches every button, so the id picks out the one
  // concerned.
  const auto* model = std::any_cast<MDSkillBase*>(&obj);
  if (model && *model && (*model)->id() == _skill->mdSkill->id()) ShowLevel();
}

void UISkillButton::RefreshStatus() {
  const bool ready = _skill->state == GOSkill::State::Ready;
  const bool cooling = _skill->state == GOSkill::State::Cooling;
  // Whatever is neither ready nor cooling counts as casting, so a new state would be drawn as a
  // cast.
  const bool casting = !ready && !cooling;
  goMask->SetActive(cooling);
  goLevelBG->SetActive(ready);
  // The button stays active while the skill cools, because a tap then opens the dialog that clears
  // the cooldown.
  btn->SetInteractable(!casting);
  imgCD->node().SetActive(!casting);
  imgDuration->node().SetActive(casting);
  textTime->node().SetActive(!ready);

  const double left = casting ? _skill->RemaindDuration() : _skill->RemaindCD();
  if (casting) {
    // The duration ring runs empty: 3 of 10 seconds left fill 0.3. The cooldown ring below fills
    // up: 15 of 60 seconds left fill 0.75.
    imgDuration->fillAmount = Share(left, _skill->Duration());
  } else {
    imgCD->fillAmount = ready ? 1 : 1 - Share(left, _skill->CD());
  }
  if (!ready) textTime->SetText(Util::FormatTime(left));
}

void UISkillButton::OnBtnClick() {
  if (_skill->state == GOSkill::State::Cooling) {
    Tarnwell::UI::ShowDialog<DlgClearSkillCD>(prefabClearCD)->BindData(*_skill);
  } else if (_skill->state == GOSkill::State::Ready && voyage::IsFlying()) {
    Cast();
  }
}

void UISkillButton::Cast() {
  _skill->BeginSkill();
  Game::statistic->SkillUsed(_skill->sdSkill->id);
  // Asked after `BeginSkill`, so that the answer takes this cast into account.
  if (_skill->InGroup(SkillGroup::Main) && Game::goSkillRunner->NoReady4AllMainSkill()) {
    QVNotificationController::TryPromptOpenNotification(PushPromptType::Skill);
  }
}

void UISkillBar::OnBegin() {
  for (GOSkill* skill : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main)) {
    // `goSkills.size()` is also the index of the next free button. Skills beyond the last button
    // are left out, and `goSkills[i]` belongs to `skillBtns[i]` from here on.
    if (goSkills.size() == skillBtns.size()) break;
    skillBtns[goSkills.size()]->SetSkill(*skill);
    goSkills.emplace_back(skill);
  }
}

void UISkillBar::Update() {
  // A skill at level 0 keeps its button hidden; the button appears in the frame after the level
  // rises.
  for (size_t i = 0; i < goSkills.size(); ++i) skillBtns[i]->node().SetActive(goSkills[i]->mdSkill->level > 0);
  const GOSkillGoldFinger* goldFinger = Game::goSkillRunner->SkillGoldFinger();
  goSkillGoldFinger->SetActive(goldFinger && goldFinger->CanUsed());
}
