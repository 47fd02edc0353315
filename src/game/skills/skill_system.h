#pragma once

#include <memory>
#include <vector>

#include "game/skills/skill_models.h"
#include "game/synced_section.h"

/// Owns the skills' level models. A reset and a return to Earth replace them all with new ones.
class SkillSystem final : public SyncedSection {
 public:
  SkillSystem();

  /// These give null when the table has no such model.
  std::shared_ptr<MDSkillBase> GetSkillByID(int id) const;
  std::shared_ptr<MDSkillTap> SkillTap() const;
  std::shared_ptr<MDSkillGoldFinger> SkillGoldFinger() const;

  void OnStaticDataLoaded();
  void SetupRelationship();
  void ResetData() { OnStaticDataLoaded(); }
  /// Every skill but the gold finger starts again.
  void ReturnEarth();
  void loadJson(const Json& json) override;
  Json dumpJson() override;

 private:
  std::vector<std::shared_ptr<MDSkillBase>> _skills;
};
