/*
 * Turns finger events into a launch, a tap skill or a held gold finger, and opens the scene to
 * suit the ship's state. OnEnable subscribes the four finger handlers and OnDisable removes them.
 * A new press or hold is offered to IsTaken first; a hold is then tied to one finger through
 * _heldFinger, which later hold and release events must match.
 */
#include "scene/play/play_scene.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/world.h"
#include "framework/audio_manager.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/ship/voyage.h"
#include "game/statistic.h"
#include "game/unfinished_business.h"
#include "online/account_system.h"
#include "scene/flight/go_ship.h"
#include "scene/play/go_tap_effect.h"
#include "scene/play/play_scene_ui_controller.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/space_objects/space_object_manager.h"
#include "scene/tutorial/tutorial_creater.h"
#include "services/analytics/vx_analytics.h"
#include "ui/currency/currency_display.h"
#include "ui/offline/ui_offline_income.h"

using engine::Finger;

namespace {

constexpr double kNameDialogDelay = 0.25;
constexpr int kTapsToLearn = 10;
constexpr int kMostFlyingCoins = 5;
constexpr float kFlyingCoinSpeed = 600;

GOSkillGoldFinger& GoldFinger() { return *engine::Ref(Game::goSkillRunner->SkillGoldFinger()); }

}  // namespace

void PlayScene::OnInit() {
  BaseScene::OnInit();
  _spaceObjectManager = engine::World::FindObjectOfType<SpaceObjectManager>();
  ListenWhileAlive(Ship::Notify_ShipLaunchComplete, [this] {
    shipLaunch->node().SetActive(false);
    uiController->ChangeAniState(UIAniState::MoveIn);
  });
  // The flag is static and outlives the scene, so it is cleared as it is read; otherwise the next
  // load would show the homecoming again.
  if (std::exchange(IsReturnEarth, false)) Tarnwell::UI::ShowDialog(prefabReturningEarth);
}

void PlayScene::OnBegin() {
  UIOfflineIncome::TryShowOfflineIncomeFromPause(false);
  if (Game::ship->status == Ship::State::Stopped) {
    shipLaunch->node().SetActive(true);
    ShowLaunchStage(AniShipLaunchState::BeforeLaunch);
    // Hidden on the pad; the launch-complete listener in OnInit slides the interface in.
    uiController->ChangeAniState(UIAniState::NormalHide);
  }
  Game::audioManager->PlayMusic();

  // Finishing a return uploads the game, which must not replace a newer one.
  if (!AccountSystem::CheckLocalDateVerAvalidity(prefabDataVerSelect)) return pending_return::Forget();
  // A finished return ends the greeting here, so the name dialog does not open as well.
  if (pending_return::Finish()) return;
  if (Game::player->Name().empty()) {
    VXAnalytics::EventFirstLaunch();
    Invoke(kNameDialogDelay, [this] { Tarnwell::UI::ShowDialog(prefabChangeDisplayName); });
  }
}

void PlayScene::OnEnable() {
  auto& gestures = engine::input::gestures();
  gestures.fingerDown.Add(*this, [this](const Finger& finger) { OnFingerDown(finger); });
  gestures.fingerHeldDown.Add(*this, [this](const Finger& finger) { OnFingerHeldDown(finger); });
  gestures.fingerHeld.Add(*this, [this](const Finger& finger) { OnFingerHeldSet(finger); });
  gestures.fingerHeldUp.Add(*this, [this](const Finger& finger) { OnFingerHeldUp(finger); });
}

void PlayScene::OnDisable() {
  auto& gestures = engine::input::gestures();
  for (auto* event : {&gestures.fingerDown, &gestures.fingerHeldDown, &gestures.fingerHeld, &gestures.fingerHeldUp}) {
    event->Remove(this);
  }
}

void PlayScene::OnApplicationPause(bool paused) {
  if (!paused) UIOfflineIncome::TryShowOfflineIncomeFromPause(true);
}

// During the tutorial's launch step a tap does not launch, even though the ship is stopped.
bool PlayScene::CanLaunch() {
  return Game::ship->status == Ship::State::Stopped && Game::player->tutTipsStep != int(TutStep::TUT_LAUNCH);
}

// The order matters: HandleTap may act on the touch, so it is not asked when the finger is over
// the interface.
bool PlayScene::IsTaken(const Finger& finger) { return finger.IsOverUi() || _spaceObjectManager->HandleTap(finger); }

void PlayScene::OnFingerDown(const Finger& finger) {
  if (IsTaken(finger)) return;
  if (CanLaunch()) {
    ShowLaunchStage(AniShipLaunchState::Launching0);
    Game::ship->Launch();
  } else if (voyage::IsFlying()) {
    SpeedTap(finger.startPosition);
  }
}

void PlayScene::ShowLaunchStage(AniShipLaunchState stage) {
  shipLaunch->AniLaunch(stage);
  ship->AniLaunch(stage);
}

void PlayScene::SpeedTap(engine::Vec2 screenPos) {
  Game::goSkillRunner->SkillTap()->BeginSkill();
  tapEffect->TapScreen(screenPos);
  Game::statistic->TapScreen();
  // The count must exceed 10: at 10 the step stays open, at 11 it is completed.
  if (Game::statistic->countTapScreen > kTapsToLearn) Game::tutCreater->CompleteTutStep(TutStep::TUT_TAPTAP);
}

void PlayScene::OnFingerHeldDown(const Finger& finger) {
  if (IsTaken(finger) || !voyage::IsUnderWay() || !GoldFinger().CanUsed()) return;
  // A second finger cannot take over while the first one's skill still runs. Once that skill has
  // ended by itself, a new hold may replace the old id.
  if (_heldFinger && GoldFinger().Using()) return;
  _heldFinger = finger.id;
  GoldFinger().BeginSkill();
}

void PlayScene::OnFingerHeldSet(const Finger& finger) {
  if (_heldFinger != finger.id || !GoldFinger().Using()) return;
  if (voyage::IsUnderWay()) {
    EffectGoldFinger(finger.position);
  } else {
    // The voyage can be interrupted under a resting finger, so the skill is ended here without
    // waiting for the release.
    EndGoldFinger();
  }
}

void PlayScene::OnFingerHeldUp(const Finger& finger) {
  if (_heldFinger != finger.id) return;
  _heldFinger.reset();
  EndGoldFinger();
}

void PlayScene::EffectGoldFinger(engine::Vec2 screenPos) {
  timeSinceLastCalled += float(engine::time::Delta());
  // With a delay of 0.12 and frames of 1/60 second, seven calls add up to about 0.117 and the
  // eighth to 0.133, which releases a coin. The excess is dropped, so coins come slightly further
  // apart than the delay.
  if (timeSinceLastCalled > delay) {
    CurrencyDisplay::ShowFlyingCurrency(Currency::SC, 1, screenPos, kMostFlyingCoins, kFlyingCoinSpeed);
    timeSinceLastCalled = 0;
  }
  tapEffect->HeldScreen(screenPos);
}

void PlayScene::EndGoldFinger() {
  GoldFinger().FinishSkill();
  tapEffect->CancelHeldScreen();
}
