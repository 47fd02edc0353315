#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

/// The last row of the skill list. It opens the return dialog that fits how far the ship has come.
class UIReturnEarthCell final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnReturnEarth();

  void OnEnable() override { pointedAt_ = false; }
  void Update() override;

  engine::Prefab prefabNotFoundYet;
  engine::Prefab prefabCanReturn;
  engine::Prefab prefabCannotReturnYet;

 private:
  const engine::Prefab& FittingDialog() const;

  bool pointedAt_ = false;
};
