#pragma once

#include <vector>

#include "engine/ref.h"
#include "framework/behaviour.h"
#include "framework/modifiable.h"

namespace engine {
class ParticleSystem;
}

/// Runs everything that streams past the ship at one speed: none at a planet, and a multiple while a skill casts.
class GOBackground final : public Tarnwell::SceneBehaviour {
 public:
  void SpeedModifyChanged();
  void PauseAni();
  void ResumeAni();

  void AniAfterShipLaunch();
  void ShipLaunchComplete();
  void PlayAllParticle();
  void StopAllParticle();

  engine::Ref<engine::ParticleSystem> psSpeedLineNormal;
  engine::Ref<engine::ParticleSystem> psSpeedLineHigh;
  /// Each has a state "Launch".
  std::vector<engine::Ref<engine::Animator>> listAnimator;
  std::vector<engine::Ref<engine::ParticleSystem>> listParticle;
  /// Far worlds and bright stars, which fade while the ship visits a planet.
  engine::Ref<engine::Node> scenery;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void ListenToSkills();
  void RunSpeedLines(int factor);
  void FadeScenery(float opacity);

  int _normalSpeed = 1;
  Tarnwell::Modifiable<int> _modifySpeed{1, Tarnwell::Aggregate::Product};
};
