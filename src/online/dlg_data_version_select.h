#pragma once

#include <functional>

#include "engine/ref.h"
#include "framework/dialog.h"
#include "services/analytics/ga_progression_status.h"

/// Shows the local game beside the server's newer copy and has the player choose one. Only its two buttons close it.
class DlgDataVersionSelect final : public Tarnwell::Dialog {
 public:
  DlgDataVersionSelect();

  void OnBtnUseLocal();
  void OnBtnUseServer();

  std::function<void()> OnActionUseLocal;
  std::function<void()> OnActionUseServer;
  engine::Ref<engine::Text> txtServerHC;
  engine::Ref<engine::Text> txtServerMaxPlanetId;
  engine::Ref<engine::Text> txtServerDataVer;
  engine::Ref<engine::Text> txtLocalHC;
  engine::Ref<engine::Text> txtLocalMaxPlanetId;
  engine::Ref<engine::Text> txtLocalDataVer;

 protected:
  void OnBegin() override;

 private:
  void Choose(GAProgressionStatus outcome, const std::function<void()>& action);
};
