#pragma once

#include "engine/ref.h"
#include "framework/behaviour.h"

namespace engine {
class ParticleSystem;
}

/// The stages of the take-off. The ship's animator and the launch rig's each have a state of every name.
enum class AniShipLaunchState { BeforeLaunch, Launching0, Launching1, Launching2, Launching3, AfterLaunch };

const char* StateName(AniShipLaunchState state);

/// The launch site on Earth. Its clips run on from `Launching0` by themselves, and their end completes the launch.
class GOShipLaunch final : public Tarnwell::SceneSingleton<GOShipLaunch> {
 public:
  /// Payload: `GOShipLaunch*`.
  static constexpr const char* Notify_ShipLaunchBGStartOut = "Notify_ShipLaunchBGStartOut";

  void AniLaunch(AniShipLaunchState state);

  // The clips' events.
  void OnEventAniBGStartOut();
  void OnAniAfterLaunchComplete();

  engine::Ref<engine::ParticleSystem> particleSmokeBG;
  engine::Ref<engine::ParticleSystem> particleSmokeFG;
};
