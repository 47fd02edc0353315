#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace engine {
class ParticleSystem;
}

/// Answers every tap with a burst of sparks, the automatic ones too, and draws the gold finger's trail.
/// Screen positions are design pixels.
class GOTapEffect final : public Tarnwell::SceneBehaviour {
 public:
  void TapScreen(engine::Vec2 screenPos);
  /// One burst at a world position.
  void AddParticleEffect(engine::Vec2 pos);
  /// Keeps the trail playing there until `CancelHeldScreen`.
  void HeldScreen(engine::Vec2 screenPos);
  void CancelHeldScreen();

  engine::Prefab prefabTap;
  engine::Prefab prefabTapWithBoost;
  engine::Ref<engine::ParticleSystem> particleGoldFinger;

 protected:
  void OnInit() override;

 private:
  bool _isBoostTime = false;
};

/// Removes a burst when its last particle has gone.
class ParticleTap final : public Tarnwell::SceneBehaviour {
 public:
  void Update() override;

  /// That of its own node, unless the template sets another.
  engine::Ref<engine::ParticleSystem> ps;

 protected:
  void OnBegin() override;
};
