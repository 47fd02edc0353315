#pragma once

#include <string>

#include "engine/ref.h"
#include "framework/behaviour.h"

class GOShip;

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// The rocket itself and its exhaust.
class GOShipBody final : public Tarnwell::SceneBehaviour {
 public:
  void AniTap();
  void AniNormal();
  void AniHighSpeed();
  void AniStatic() {}

  engine::Ref<engine::Node> bodyRocket;
  /// Carries an animator with the states "Normal", "High" and "Tap".
  engine::Ref<engine::Node> bodyFire;
  engine::Ref<engine::ParticleSystem> fireParticle;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Animator> _fireAnimator;
};

/// One engine mounted on the ship.
class GOEngine final : public Tarnwell::SceneBehaviour {
 public:
  /// The animator's parameter that chooses between "Running" and "HighSpeed".
  static constexpr const char* kSpeedParameter = "speed";

  void AniInstall();
  /// Shows nothing while the engine's flame is still unlit.
  void AniSmallUpgrade();
  void AniBigUpgrade();
  /// Shows nothing at high speed.
  void AniTap();
  void AnimationRunning();
  void AnimationHighSpeed();

  // The clips' events.
  void OnInstallComplete();
  void OnEngineStart();
  void OnDebugInstallAnimationFinished();

  engine::Ref<GOShip> ship;
  /// Some engines have no flame. The clips light it.
  engine::Ref<engine::Node> fires;
  int id = 0;
  /// The scale at which a ship with this engine still fits on the screen.
  float shipScale = 1;

 protected:
  void OnInit() override;
};

/// Gives the picture on its node the next of ten colours whenever an engine has gained enough levels.
class EngineSpriteRenderer final : public Tarnwell::Behaviour {
 public:
  void OnCreate() override;
  void Update() override;

  /// The picture's name among the ship's, with "{0}" for the colour.
  std::string fileNameFormat;
  int id = 0;

 private:
  int fileIndex = 1;
  int oldIndex = 1;
  engine::Ref<engine::SpriteRenderer> sprRenderer;
};

/// Hears of changes to the player's flag, and keeps the picture that its template gave it.
class FlagSpriteRenderer final : public Tarnwell::Behaviour {
 public:
  void OnCreate() override;
  void UpdateFlagSprite() {}

  engine::Ref<engine::SpriteRenderer> sprRenderer;
};
