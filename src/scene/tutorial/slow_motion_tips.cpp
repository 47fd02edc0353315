/*
 * Slows the game once the opening clip ends, waits, then lets a tap restore the speed and play the
 * closing clip, whose end completes the lesson.
 */
#include "scene/tutorial/slow_motion_tips.h"

#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "game/game.h"
#include "scene/tutorial/tutorial_creater.h"

SlowMotionTip::SlowMotionTip(TutStep step, float readingSeconds) : delayCanTouchClose(readingSeconds), step_(step) {
  touchOutsideClose = false;
}

void SlowMotionTip::OnBegin() {
  Dialog::OnBegin();
  textTapContinue->node().SetActive(false);
}

void SlowMotionTip::OnAniEventOpened() {
  if (IsClosing()) return;
  engine::time::SetScale(kSlowMotion);
  StartRoutine(AllowClosingLater());
}

engine::Routine SlowMotionTip::AllowClosingLater() {
  // At a scale of 0.1, a second of game time would last ten real ones.
  co_await engine::RealSeconds(delayCanTouchClose);
  textTapContinue->node().SetActive(true);
  touchOutsideClose = true;
  goMask->Add<engine::Button>().onClick.Add(*this, [this] {
    engine::time::SetScale(1);
    animator()->Play("Close");
  });
}

void SlowMotionTip::OnAniEventClosed() {
  Game::tutCreater->CompleteTutStep(step_);
  Close();
}

void SlowMotionTip::Close() {
  engine::time::SetScale(1);
  Dialog::Close();
}

// Covers a dialog that is destroyed without `Close`, which would leave the game slow.
void SlowMotionTip::OnDestroy() { engine::time::SetScale(1); }
