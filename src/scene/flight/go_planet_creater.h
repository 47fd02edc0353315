#pragma once

#include "engine/ref.h"
#include "framework/behaviour.h"
#include "scene/flight/go_planet.h"

/// Brings a planet into the scene when the ship reaches it, or is at it when the scene starts.
class GOPlanetCreater final : public Tarnwell::SceneBehaviour {
 public:
  /// Shows the planet of the ship's current target, if that has one.
  void CreatePlanetWithState(PlanetAniState state);
  /// The same a frame later, which keeps the work out of the frame of the arrival.
  engine::Routine AsyncCreatePlanetWithState(PlanetAniState state);

  engine::Ref<engine::Node> transGOPlanet;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void OnShipEnterPlanet();

  engine::Ref<GOPlanet> shown_;
};
