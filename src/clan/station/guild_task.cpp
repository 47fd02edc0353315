/*
 * Plays one tapping task from the ready countdown to the score. The ready and doing screens report
 * their end by an event, and the controller answers by hiding that screen and showing the next.
 * The tap count is what travels: the doing screen keeps it, its event hands it to the controller,
 * and the controller gives it to the summary and to the host's callback.
 */
#include "clan/station/guild_task.h"

#include <algorithm>
#include <string>

#include "clan/clan_screens.h"
#include "clan/station/ui_space_station.h"
#include "data/config.h"
#include "data/global.h"
#include "data/guild_tables.h"
#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "platform/number_text.h"

namespace Duneshire::Guild {
namespace {

constexpr double kFirstBeatDelay = 0.1;
constexpr int kTapsThatEndTheHint = 6;
constexpr float kJumpScale = 1.3f;
constexpr double kJumpSeconds = 0.15;

}  // namespace

void VXGuildTaskController::OnCreate() {
  GoReadyScreen->Get<VXGuildTaskReadyScreen>()->EReadyScreenFinished.Add(*this, [this] { OnEReadyScreenFinished(); });
  GoDoingScreen->Get<VXGuildTaskDoingScreen>()->EDoingScreenFinished.Add(
      *this, [this](int count) { OnEDoingScreenFinished(count); });
}

void VXGuildTaskController::OnStart() {
  GoReadyScreen->SetActive(true);
  GoDoingScreen->SetActive(false);
  GoSummaryScreen->SetActive(false);
  GoSpaceStation->Get<UISpaceStation>()->SetGuildLevelInfo(LevelInfo);
}

void VXGuildTaskController::OnEReadyScreenFinished() {
  GoReadyScreen->SetActive(false);
  GoDoingScreen->SetActive(true);
}

void VXGuildTaskController::OnEDoingScreenFinished(int count) {
  GoDoingScreen->SetActive(false);
  // The count goes in before the screen is shown, because its OnStart copies it into the text. The
  // host is told last: the summary listens only while shown, so it has to be up before any notice
  // that the callback leads to.
  GoSummaryScreen->Get<Resources::VXGuildTaskSummaryScreen>()->TapcCount = count;
  GoSummaryScreen->SetActive(true);
  if (OnActionGuildTaskDidFinished) OnActionGuildTaskDidFinished(count);
}

void VXGuildTaskController::OnBackButton() {
  if (OnActionGuildTaskUIDidClosed) OnActionGuildTaskUIDidClosed();
  node().Destroy();
}

void VXGuildTaskReadyScreen::OnStart() {
  Current = Total;
  InvokeRepeating(kFirstBeatDelay, 1, [this] { CountDownUpdate(); });
}

// Shows the number before lowering it, so 0 gets a beat too. With Total at 3 the beats show 3, 2,
// 1 and 0; the last leaves Current at -1 and ends the screen at once.
void VXGuildTaskReadyScreen::CountDownUpdate() {
  TextLabel->SetText(std::to_string(Current--));
  TextLabel->node().Get<engine::Animator>()->Restart("Beat");
  if (Current >= 0) return;
  CancelInvokes();
  EReadyScreenFinished();
}

void VXGuildTaskDoingScreen::OnStart() {
  CountDownTime = _remineTime = Global::GUILD_TASK_DURATION;
  // A fixed deadline on the real clock, so slow frames do not lengthen the task.
  _destTime = engine::time::RealNow() + CountDownTime;
  engine::input::gestures().fingerDown.Add(*this, [this](const engine::Finger& finger) { OnFingerDown(finger); });
  ShowTapCount();
  CountDown();
}

void VXGuildTaskDoingScreen::Update() {
  if (_remineTime > 0) CountDown();
}

void VXGuildTaskDoingScreen::CountDown() {
  _remineTime = _destTime - engine::time::RealNow();
  if (_remineTime <= 0) {
    // Taps stop counting before the score is handed over. The remainder is now 0 or less, so
    // Update no longer calls this and the event fires once.
    engine::input::gestures().fingerDown.Remove(this);
    EDoingScreenFinished(_tapCount);
    return;
  }
  TextCountDown->SetText(platform::NumberText(_remineTime, "0.00"));
  // The bar fills with the time spent: with 45 of 60 seconds left, the right anchor stands at
  // 0.25.
  CountDownProgressBar->SetAnchors({0, 0}, {std::max(0.0, 1 - _remineTime / CountDownTime), 1});
}

void VXGuildTaskDoingScreen::OnFingerDown(const engine::Finger& finger) {
  if (engine::input::FingerCount() > Global::GUILD_TASK_MAX_FINGER) return;
  // At the target the count stands still, yet the shot is still fired.
  if (_tapCount < Global::GUILD_TASK_TARGET) ++_tapCount;
  Fire(finger.position);
  ShowTapCount();
}

void VXGuildTaskDoingScreen::Fire(engine::Vec2 from) {
  // Beside this screen, so that the last shots still arrive once it is hidden.
  engine::Node& bullet = TemplateBullet.Instantiate(node().Parent());
  bullet.SetWorldPosition(from).SetActive(true);
  clan_screens::PlaySound("tap");
  engine::tween::Path(bullet, {GoSpaceStation->WorldPosition()}, kFlightSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([bullet = engine::Ref(&bullet), station = GoSpaceStation] {
        station->Get<engine::Animator>()->Restart("Hit");
        bullet->DestroyAfter(kImpactSeconds);
      });
}

void VXGuildTaskDoingScreen::ShowTapCount() {
  GoTapCount->Get<VXUITapCount>()->SetCount(_tapCount);
  goTapTips->SetActive(_tapCount < kTapsThatEndTheHint);
}

// SetCount skips an unchanged number, so a first count of 0 is written only here.
void VXUITapCount::OnStart() { TextNumber->SetText(std::to_string(_count)); }

void VXUITapCount::SetCount(int count) {
  if (count == _count) return;
  _count = count;
  TextNumber->SetText(std::to_string(count));
  engine::Node& number = TextNumber->node();
  // Without this, a quick second tap would leave two tweens working on the same scale.
  engine::tween::Kill(number);
  engine::tween::Scale(number.SetScale(kJumpScale), 1, kJumpSeconds);
}

void Resources::VXGuildTaskSummaryScreen::OnCreate() {
  GoBackButton->SetActive(false);
  ListenWhileShown(Config::Notify_ClanCompleteOneTask, [this] { GoBackButton->SetActive(true); });
}

void Resources::VXGuildTaskSummaryScreen::OnStart() {
  TextTapCount->SetText(std::to_string(TapcCount));
  if (const SDGuildTaskText* praise = Game::GuildTaskTextManager.GetTextByCount(TapcCount)) {
    TextWow->SetText(Tarnwell::L10N::T(praise->TextKey));
  }
}

}  // namespace Duneshire::Guild
