#pragma once

#include <memory>

#include "ui/upgrades/upgrade_cell.h"

class GOSkill;
class MDSkillBase;

/// A skill's row. Until the ship has passed the skill's planet, it says so in place of the button.
class UISkillCell final : public UpgradeCell {
 public:
  /// Payload: `MDSkillBase*`.
  static constexpr const char* Notify_SkillLevelChanged = "Notify_SkillLevelChanged";

  UISkillCell() : UpgradeCell(TutStep::TUT_FIRST_UPGRADE, "TEXT_SKILL_BUTTON_UNLOCK") {}

  void BindData(GOSkill& skill);
  void UpdateButtonActive() override;
  void OnNotifySkillModifyChanged() { RefreshUI(); }

  engine::Ref<GOSkill> goSkill;
  std::shared_ptr<MDSkillBase> mdSkill;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textUnlockDesc;
  /// Holds `textUnlockDesc`.
  engine::Ref<engine::Node> goLocked;

 private:
  void OnInit() override;
  Upgradable* Item() const override;
  void ShowItem() override;
  bool IsOffered() const override;
  bool IsLessonItem() const override;
  void OnBought() override;
};
