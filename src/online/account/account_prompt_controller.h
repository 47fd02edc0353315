#pragma once

#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

/// Reminds a player without an account to create one, on leaving certain planets.
class AccountPromptController final : public Tarnwell::SceneBehaviour {
 public:
  std::vector<int> targetPlanetId;
  engine::Prefab prefabAccountSetting;

 protected:
  void OnInit() override;

 private:
  engine::Routine RemindAfterDeparture();
};
