#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/prefab.h"
#include "scene/flight/go_planet.h"
#include "scene/flight/go_ship.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

/// Lets a developer play the animations of any planet.
class TestPlanets final : public engine::Component {
 public:
  void OnStart() override;

  void OnBtnEnter() { Show(PlanetAniState::Enter, "Status: Enter"); }
  void OnBtnLoop() { Show(PlanetAniState::Loop, "Status: Loop"); }
  void OnBtnAutoPass() { Show(PlanetAniState::AutoPass, "Status: AutoPass"); }
  void OnBtnLeave();
  void OnBtnBack();

  engine::Ref<engine::Node> goTransformPlanet;
  engine::Ref<engine::Text> textStatus;
  engine::Ref<engine::Dropdown> dropDown;
  engine::Ref<GOPlanet> planet;
  engine::Color successColor;
  engine::Color errorColor;

 private:
  void Show(PlanetAniState state, std::string_view status);
  bool CreatePlanet();
  void Report(std::string_view status, engine::Color ink);

  int _currentPlanetID = 1;
};

/// Lets a developer play the ship's animations, without changing the game.
class TestShipScene final : public engine::Component {
 public:
  void OnStart() override { OnBtnRemoveAllEngine(); }

  void OnBtnRemoveAllEngine() { ship->DebugRemoveAllEngines(); }
  void OnBtnInstallNewEngine() { ship->AniEngineInstall(ChosenEngine()); }
  void OnBtnSUpgradeEngine() { ship->AniEngineSmallUpgrade(ChosenEngine()); }
  void OnBtnBUpgradeEngine() { ship->AniEngineBigUpgrade(ChosenEngine()); }
  void OnBtnPrepareLaunch() { PlayLaunch(AniShipLaunchState::BeforeLaunch); }
  void OnBtnLaunch() { PlayLaunch(AniShipLaunchState::Launching0); }

  // The ship follows the planet's own events.
  void OnButtonPlanetArriving() { PlayPlanet(PlanetAniState::Enter); }
  void OnButtonPlanetLeaving() { PlayPlanet(PlanetAniState::Leave); }
  void OnButtonAutoPass() { PlayPlanet(PlanetAniState::AutoPass); }
  void OnButtonBack();

  engine::Ref<GOShip> ship;
  engine::Ref<GOShipLaunch> shipLaunch;
  engine::Ref<engine::Dropdown> dropdown;
  engine::Ref<GOPlanet> planet;
  /// A planet removes itself once it has gone by, so the next one is made from this.
  engine::Prefab prefabPlanet;

 private:
  int ChosenEngine() const;
  void PlayLaunch(AniShipLaunchState state);
  void PlayPlanet(PlanetAniState state);
};

/// Marks the scene that shows the background alone.
class TestBGScene final : public engine::Component {};
