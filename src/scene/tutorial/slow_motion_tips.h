#pragma once

#include "framework/dialog.h"
#include "scene/tutorial/tut_step.h"

/// A lesson about something that is drifting past, which slows the game down while the player reads. However it is
/// closed, the game gets its speed back.
class SlowMotionTip : public Tarnwell::Dialog {
 public:
  static constexpr double kSlowMotion = 0.1;

  // The clips' events.
  void OnAniEventOpened();
  void OnAniEventClosed();

  void Close() override;
  void OnDestroy() override;

  engine::Ref<engine::Text> textTapContinue;
  /// In real time.
  float delayCanTouchClose;

 protected:
  SlowMotionTip(TutStep step, float readingSeconds);

  void OnBegin() override;

 private:
  engine::Routine AllowClosingLater();

  TutStep step_;
};

class TutTapStone final : public SlowMotionTip {
 public:
  TutTapStone() : SlowMotionTip(TutStep::TUT_FIRST_ASTEROID, 3) { _instance = this; }

  /// Null when none is on screen.
  static TutTapStone* Instance() { return _instance.Get(); }

 private:
  static inline engine::Ref<TutTapStone> _instance;
};

class TutTapBlackhole final : public SlowMotionTip {
 public:
  TutTapBlackhole() : SlowMotionTip(TutStep::TUT_FIRST_BLACKHOLE, 1) { _instance = this; }

  /// Null when none is on screen.
  static TutTapBlackhole* Instance() { return _instance.Get(); }

 private:
  static inline engine::Ref<TutTapBlackhole> _instance;
};
