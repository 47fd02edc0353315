#pragma once

#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "scene/tutorial/tut_step.h"

/// Directs the tutorial: shows each lesson's tip when its moment has come, and lends screens their arrows and fingers.
/// It sits on the root object, as `Game::tutCreater`. The progress is the player's `tutStep` and `tutTipsStep`.
class TutorialCreater final : public Tarnwell::SceneBehaviour {
 public:
  static constexpr const char* NAME_TUTARROW = "TutArrow";
  static constexpr const char* NAME_TUTFINGER = "TutFinger";

  /// Whether it is this lesson's turn, and the player could do what it asks now.
  bool TriggerTutStep(TutStep step) const;
  /// The same, but not while the lesson's tip is on screen: when its arrows and fingers show.
  bool ShouldPointAt(TutStep step) const;
  /// The player did what the lesson asks. Ignored for any lesson but the current one.
  void CompleteTutStep(TutStep step);

  /// Whether the lesson is open and its tip has not been shown yet.
  bool TriggerTutTipsStep(TutStep step) const;
  void CompleteTutTipsStep(TutStep step);

  // A node holds at most one arrow and one finger, so these can be called every frame.

  /// The arrow stands outside `parent` and points at it.
  void AddArrow(engine::Node& parent, TutArrowDirection direction);
  void RemoveArrow(engine::Node& parent);
  /// Adds or removes it.
  void SetArrow(engine::Node& parent, TutArrowDirection direction, bool shown);
  void AddFinger(engine::Node& parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax);
  void RemoveFinger(engine::Node& parent);

  /// Holds the first tip back until the name dialog has gone.
  void SetupLaunchInterval();

  void Update() override;

  engine::Prefab prefabDlgTutorial;
  engine::Prefab prefabTutArrow;
  engine::Prefab prefabTutFinger;
  engine::Prefab prefabTutTapBlackHole;
  engine::Prefab prefabTutTapAsteroid;

 private:
  void ShowTutTipsByStep(TutStep step);

  std::vector<engine::Ref<engine::Node>> _arrowParents;
  std::vector<engine::Ref<engine::Node>> _fingerParents;
  /// While above 0, no lesson is open.
  float _interval = 0;
};

/// A bouncing arrow.
class TutArrow final : public Tarnwell::SceneBehaviour {
 public:
  void SetArrowDirection(TutArrowDirection dir);

  void OnEnable() override { SetArrowDirection(_direction); }

 private:
  TutArrowDirection _direction = TutArrowDirection::Down;
};
