#pragma once

#include "engine/ref.h"
#include "framework/behaviour.h"
#include "framework/efx.h"

/// Gives the skills and the engines' milestones their sounds.
class SoundSystem final : public Tarnwell::SceneBehaviour {
 public:
  engine::Ref<Tarnwell::EfxController> efxSkillSpeedBoost;
  engine::Ref<Tarnwell::EfxController> efxSkillTap;
  engine::Ref<Tarnwell::EfxController> efxSkillTimeShift;
  engine::Ref<Tarnwell::EfxController> efxEngineUpgradeBoost;

 protected:
  void OnInit() override;
};
