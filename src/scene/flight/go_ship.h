#pragma once

#include <string>
#include <vector>

#include "engine/prefab.h"
#include "engine/ref.h"
#include "framework/behaviour.h"
#include "scene/flight/go_ship_launch.h"

class GOEngine;
class GOShipBody;

/// The states of the ship's animator.
enum class ShipAniState {
  NormalFly,
  EnterPlanet,
  AfterEnterPlanet,
  LeavePlanet,
  Static,
  TimeShift,
  Running,
  HighSpeed,
  EngineInstallComplete,
  EngineStart,
  Jump,
  BeforeLaunch,
  Launching0,
  Launching1,
  Launching2,
  Launching3,
  AfterLaunch,
};

/// The ship that the player sees. It follows the skills, the engines and the planets through their events, and moves
/// the model on to its next target when a planet has gone by. Its node is always where the ship is seen.
class GOShip final : public Tarnwell::SceneSingleton<GOShip> {
 public:
  static constexpr int kJumpLayer = 3;
  /// The values of the engine animators' parameter "speed".
  static constexpr int kNormalSpeed = 1;
  static constexpr int kHighSpeed = 2;

  static const char* ShipAniName(ShipAniState state);

  void AniLaunch(AniShipLaunchState state);
  void CompleteLaunch();
  void ShowShip(bool show);

  /// A jump and a floating label, unless the clan screens hide the ship.
  void AniTap(const std::string& speed);
  void AniJump();
  void AniSpeedLabel(const std::string& speed);

  // Cruising poses.
  void AnimationStaticSpeed();
  void AnimationNormalSpeed();
  void AnimationHighSpeed();
  void AnimationSkillTimeShift();
  void OnAniEventTimeShiftFinish();

  /// Ids count from 1. Throws `std::out_of_range` for an engine that has no view.
  GOEngine& getEngineByID(int id) const;
  void AniEngineInstall(int id);
  void AniEngineSmallUpgrade(int id);
  void AniEngineBigUpgrade(int id);
  void AniEngineInstallComplete(int id);
  void AniEngineStart(int id);

  void DebugRemoveAllEngines();
  void DebugAniTap() { AniTap("500km/s"); }

  /// A text that floats away from the ship and removes itself.
  engine::Prefab speedLabel;
  engine::Ref<engine::Node> shipPart;
  engine::Ref<GOShipBody> shipBody;
  /// In the order of their ids.
  std::vector<engine::Ref<GOEngine>> engines;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void Play(ShipAniState state);
  void PlayAtPlanet(ShipAniState state);
  /// The scale at which the ship, with the engines that it has, fits on the screen.
  float FittingScale() const;
  void Refit();
  /// Tells one engine, or without one every installed engine.
  void _UpdateEngineAnimationSpeedState(int state, GOEngine* engine = nullptr);
  engine::Routine ChangeEngineSpeed(int state, engine::Ref<GOEngine> view);

  int _animation_state_speed = kNormalSpeed;
};
