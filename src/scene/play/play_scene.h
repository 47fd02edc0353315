#pragma once

#include <cstdint>
#include <optional>

#include "engine/prefab.h"
#include "scene/flow/base_scene.h"

class GOShip;
class GOShipLaunch;
class GOTapEffect;
class PlaySceneUIController;
class SpaceObjectManager;
enum class AniShipLaunchState;

namespace engine {
struct Finger;
}

/// The root of the scene in which the game is played. It greets the player, and decides what a touch means: it belongs
/// to the interface, else to a space object, else it launches the ship or hurries it.
class PlayScene final : public BaseScene {
 public:
  /// Set before the scene is loaded at the end of a run, so that it opens with the homecoming.
  static inline bool IsReturnEarth = false;

  /// Whether the ship is on the pad and a tap would launch it.
  static bool CanLaunch();

  void OnFingerDown(const engine::Finger& finger);
  void OnFingerHeldDown(const engine::Finger& finger);
  void OnFingerHeldSet(const engine::Finger& finger);
  void OnFingerHeldUp(const engine::Finger& finger);

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  engine::Ref<GOShipLaunch> shipLaunch;
  engine::Ref<GOShip> ship;
  engine::Ref<PlaySceneUIController> uiController;
  engine::Ref<GOTapEffect> tapEffect;
  engine::Prefab prefabChangeDisplayName;
  engine::Prefab prefabReturningEarth;
  engine::Prefab prefabDataVerSelect;
  /// Seconds between the gold finger's flying coins.
  float delay = 0.12f;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  /// Gives the touch to the interface or a space object, and says whether one of them took it.
  bool IsTaken(const engine::Finger& finger);
  void ShowLaunchStage(AniShipLaunchState stage);
  void SpeedTap(engine::Vec2 screenPos);
  void EffectGoldFinger(engine::Vec2 screenPos);
  void EndGoldFinger();

  engine::Ref<SpaceObjectManager> _spaceObjectManager;
  /// The id of the finger that drives the gold finger.
  std::optional<int64_t> _heldFinger;
  float timeSinceLastCalled = 0;
};
