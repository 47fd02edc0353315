#pragma once

#include <functional>

#include "engine/event.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"

class SDGuildLevel;

namespace engine {
class Text;
struct Finger;
}  // namespace engine

/// The task game: the player taps against the clock, and each tap sends energy to the clan's station.
namespace Duneshire::Guild {

/// Leads through the three screens of one task. Its host sets the callbacks and the level before the first frame.
class VXGuildTaskController final : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnBackButton();

  std::function<void(int tapCount)> OnActionGuildTaskDidFinished;
  std::function<void()> OnActionGuildTaskUIDidClosed;
  engine::Ref<engine::Node> GoSpaceStation;
  engine::Ref<engine::Node> GoReadyScreen;
  engine::Ref<engine::Node> GoDoingScreen;
  engine::Ref<engine::Node> GoSummaryScreen;
  const SDGuildLevel* LevelInfo = nullptr;

 private:
  void OnEReadyScreenFinished();
  void OnEDoingScreenFinished(int count);
};

/// Counts down to 0, a number a second.
class VXGuildTaskReadyScreen final : public engine::Component {
 public:
  void OnStart() override;

  engine::Event<> EReadyScreenFinished;
  int Total = 3;
  int Current = 0;
  /// Its node's animator has the state "Beat".
  engine::Ref<engine::Text> TextLabel;

 private:
  void CountDownUpdate();
};

/// Counts the taps until the time is up.
class VXGuildTaskDoingScreen final : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kImpactSeconds = 0.2f;

  void OnStart() override;
  void Update() override;

  engine::Event<int> EDoingScreenFinished;
  /// Its animator has the state "Hit".
  engine::Ref<engine::Node> GoSpaceStation;
  engine::Ref<engine::Node> GoTapCount;
  engine::Prefab TemplateBullet;
  engine::Ref<engine::Node> CountDownProgressBar;
  engine::Ref<engine::Text> TextCountDown;
  float CountDownTime = 60;
  engine::Ref<engine::Node> goTapTips;

 private:
  void CountDown();
  void OnFingerDown(const engine::Finger& finger);
  void Fire(engine::Vec2 from);
  void ShowTapCount();

  double _destTime = 0;
  double _remineTime = 0;
  int _tapCount = 0;
};

/// A number that jumps when it changes.
class VXUITapCount final : public engine::Component {
 public:
  void OnStart() override;

  int Count() const { return _count; }
  void SetCount(int count);

  engine::Ref<engine::Text> TextNumber;

 private:
  int _count = 0;
};

/// These mark the bar of a task's time and the bar of the clan's energy.
class VXGuildTaskProgress final : public engine::Component {};
class VXGuildTotalProgress final : public engine::Component {};

namespace Resources {

/// The score and its praise. It can be left once the upload has answered.
class VXGuildTaskSummaryScreen final : public Tarnwell::Behaviour {
 public:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<engine::Node> GoBackButton;
  int TapcCount = 0;
  engine::Ref<engine::Text> TextTapCount;
  engine::Ref<engine::Text> TextWow;
};

}  // namespace Resources
}  // namespace Duneshire::Guild
