#pragma once

#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "framework/behaviour.h"
#include "game/json_persistable.h"
#include "game/skills/skill_group.h"
#include "platform/date_time.h"
#include "scene/skills/go_skill.h"
#include "scene/skills/tap_skills.h"

/// Owns one running skill for each row of the skills table, and pauses them while the ship visits a planet. It and its
/// skills live as long as the root object.
class GOSkillRunner final : public Tarnwell::SceneBehaviour, public IJsonPersistable {
 public:
  /// Lookups give null when nothing matches.
  GOSkillTap* SkillTap() const;
  GOSkillGoldFinger* SkillGoldFinger();
  GOSkill* GetSkillByKey(std::string_view key) const;
  GOSkill* GetGoSkillByID(int id) const;
  std::vector<GOSkill*> GetSkillsByGroup(SkillGroup group) const;

  bool NoReady4AllMainSkill() const;
  /// When the last of the main skills is ready again, on the game's clock; now, if all are.
  DateTime MaxCDForMainSkill() const;
  /// Whether the player could buy a skill's first level now.
  bool CanUnlock() const;
  /// The seconds of cooldown left, over all main skills.
  double CalcRemaindCD() const;

  /// Ends the cooldown of every main skill.
  void ClearCD();
  /// Ends one skill's cooldown. With `clearHalf` a long one is only shortened.
  void ClearCDByKey(std::string_view key, bool clearHalf);
  /// The Gems that clearing `cd` seconds of cooldown costs.
  double CostClearCD(double cd) const;
  /// Within a frame that plays time on, once the engine's clock has moved on by a part of it: casts and cooldowns that
  /// have ended by then end, and the skills' delayed calls that have fallen due, such as AutoTap's taps, are made.
  void CatchUp();
  void PauseAllSkill();
  void ResumeAllSkill();
  void ActiveSkillGoldFinger();

  /// Throws `std::runtime_error` for a row that names an unknown class or model.
  void OnStaticDataLoaded() { CreateSkills(); }
  void SetupRelationship();
  void ResetData();
  void ReturnEarth();
  void loadJson(const Json& json) override;
  Json dumpJson() override;

 protected:
  void OnInit() override;

 private:
  void CreateSkills();

  std::vector<engine::Ref<GOSkill>> _goSkills;
  engine::Ref<GOSkillGoldFinger> _skillGoldFinger;
};
