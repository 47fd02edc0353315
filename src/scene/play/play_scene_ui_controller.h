#pragma once

#include "framework/behaviour.h"
#include "ui/common/ui_ani_state.h"

class SystemNavigation;
class UIPlanetInfo;
class UIShipProgress;

/// Trades the main screen for the planet panel while the ship visits a planet, and back again.
class PlaySceneUIController final : public Tarnwell::SceneBehaviour {
 public:
  /// Slides the main screen, and the open list with it.
  void ChangeAniState(UIAniState state);

  void OnEnable() override;
  void Update() override;

  engine::Ref<SystemNavigation> sysNav;
  engine::Ref<UIShipProgress> shipProgress;
  engine::Ref<UIPlanetInfo> planetInfo;
  engine::Ref<engine::Node> goTextNoMorePlanet;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void InitUIStatus();
  void PreparePlanetInfo(UIAniState state);

  bool begun_ = false;
};
