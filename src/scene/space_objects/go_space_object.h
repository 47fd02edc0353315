#pragma once

#include <string>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "framework/modifiable.h"
#include "scene/space_objects/space_object_manager.h"

class GOSkill;

namespace engine {
class Collider;
}

/// Something in the sky that can be tapped. Its node carries the collider, and other components move it.
class GOSpaceObject : public Tarnwell::SceneBehaviour {
 public:
  /// Plays the tap clip and takes the object away after `removeDelay`.
  virtual void OnTap();

  /// A place near the top of the screen.
  static engine::Vec2 randomStartPos(float minX, float maxX);

  SpaceObjectManager::SpaceObjectInfo soInfo;
  /// What is seen. It carries the animator, if there is one.
  engine::Ref<engine::Node> body;
  /// Whether it can be tapped only once.
  bool tapToRemove = true;
  std::string tapAnimationName = "GOSpaceBody_OnTap";
  float removeDelay = 5;

 protected:
  void OnInit() override;

  void PlayOnBody(const std::string& state);
  void StopFalling();
  /// Whether it has come down far enough for the tutorial to speak of it.
  bool IsWellInView() const;

 private:
  engine::Ref<engine::Collider> _collider;
};

/// An asteroid, which pays Coins or Gems and shows how many.
class GOSpaceObjectFlyNumber final : public GOSpaceObject {
 public:
  /// An asteroid is well in view.
  static inline bool TriggerTut = false;
  /// What research adds to an asteroid's Coins.
  static const Tarnwell::Modifiable<double>& ModifyResearch();

  void OnTap() override;
  void Update() override;
  void OnDestroy() override { TriggerTut = false; }

  /// It has a label on or below it.
  engine::Ref<engine::Node> numberFly;

 protected:
  void OnInit() override;

 private:
  /// Gives the amount.
  double Pay();
};

/// A black hole. Tapped, it hangs ahead of the ship and pulls it along for as long as its skill casts.
class GOSpaceObjectBlackHole final : public GOSpaceObject {
 public:
  static constexpr const char* Key_SkillBlackHole = "SK_BLACKHOLE";
  /// A black hole is well in view.
  static inline bool TriggerTut = false;

  void OnTap() override;
  void Update() override;
  void OnDestroy() override { TriggerTut = false; }

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  engine::Ref<GOSkill> goSkill;
};

/// The video saucer or the tips satellite, which open a dialog.
class GOSpaceObjectShowDialog final : public GOSpaceObject {
 public:
  void OnTap() override;
  void OnDestroy() override;

  engine::Prefab dialogPrefab;

 private:
  bool _haveTapped = false;
};
