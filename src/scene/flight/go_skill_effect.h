#pragma once

#include "engine/prefab.h"
#include "engine/ref.h"
#include "framework/behaviour.h"

/// The lines of a speed boost. Their animator goes through the states named here, and "End" removes them.
class GOSkillSpeedLine1 final : public Tarnwell::SceneBehaviour {
 public:
  enum class SkillStatus { Start, Loop, End };

  static const char* StateName(SkillStatus status);

  void ShowEffect();
  void HideEffect();
};

/// The lines of a time shift.
class GOSkillSpeedLine2 final : public Tarnwell::SceneBehaviour {
 public:
  void ShowEffect();
  void HideEffect() { DestroyGameObject(); }
};

/// Shows what the skills do while they cast.
class GOSkillEffect final : public Tarnwell::SceneBehaviour {
 public:
  /// One coin of the shower, and the exchange of Gems for Coins. Both remove themselves.
  engine::Prefab prefabGoldStorm;
  engine::Prefab prefabHCToSC;
  /// The lines of a speed boost, and those of a time shift.
  engine::Prefab prefabHighSpeed1;
  engine::Prefab prefabHighSpeed2;

 protected:
  void OnInit() override;

 private:
  void AddSpeedBoostEffect();
  void RemoveSpeedBoostEffect();
  void AddSkillGoldStormEffect();
  engine::Routine AddSkillTimeShiftEffect(double delay);
  void RemoveSkillTimeShiftEffect();
  void AddHCToSCEffect();

  engine::Ref<GOSkillSpeedLine1> _speedLine1;
  engine::Ref<GOSkillSpeedLine2> _speedLine2;
};
