/*
 * Swaps the main interface and the planet panel as planet and ship events arrive. Entering slides
 * the main screen out and readies a hidden panel, which slides in when the entry animation
 * finishes; leaving runs the other way. InitUIStatus sets the same picture directly from the
 * ship's state, for a screen that opens midway and has missed those events.
 */
#include "scene/play/play_scene_ui_controller.h"

#include "engine/animator.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/planet_events.h"
#include "scene/tutorial/tutorial_creater.h"
#include "ui/hud/system_navigation.h"
#include "ui/hud/ui_ship_progress.h"
#include "ui/planet/ui_planet_info.h"

namespace {

constexpr engine::Vec2 kFingerAnchor{0.5f, 0.35f};

}  // namespace

void PlaySceneUIController::OnInit() {
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterStart, [this] {
    sysNav->enteringPlanet = true;
    ChangeAniState(UIAniState::MoveOut);
    // Prepared while hidden, so its contents are reset before the finish event slides it in.
    PreparePlanetInfo(UIAniState::NormalHide);
  });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterFinish,
                   [this] { planetInfo->ChangeAniState(UIAniState::MoveIn); });
  ListenWhileAlive(Ship::Notify_ShipLeavePlanet, [this] { planetInfo->ChangeAniState(UIAniState::MoveOut); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] {
    sysNav->enteringPlanet = false;
    ChangeAniState(UIAniState::MoveIn);
  });
}

void PlaySceneUIController::OnBegin() {
  begun_ = true;
  InitUIStatus();
}

void PlaySceneUIController::OnEnable() {
  // Before OnBegin has run this does nothing, as OnBegin sets the status itself; later enables set
  // it anew.
  if (begun_) InitUIStatus();
}

void PlaySceneUIController::InitUIStatus() {
  const Ship::State status = Game::ship->status;
  const bool atPlanet = status == Ship::State::Looping;
  const bool onEarth = status == Ship::State::Stopped || status == Ship::State::Launching;
  sysNav->enteringPlanet = atPlanet;
  // On Earth and during a launch the screen also starts hidden; PlayScene moves it in when the
  // launch completes.
  ChangeAniState(atPlanet || onEarth ? UIAniState::NormalHide : UIAniState::NormalShow);
  if (atPlanet) PreparePlanetInfo(UIAniState::NormalShow);
  shipProgress->ResetAnimatorStatusByMenuBarState(sysNav->menuBar->curState);
  sysNav->ResetAnimatorStatusByMenuBarState();
}

void PlaySceneUIController::PreparePlanetInfo(UIAniState state) {
  planetInfo->node().SetActive(true);
  planetInfo->ResetStatus();
  planetInfo->ChangeAniState(state);
}

void PlaySceneUIController::ChangeAniState(UIAniState state) {
  animator()->Play(ToString(state));
  sysNav->ChangedAniState(state);
}

void PlaySceneUIController::Update() {
  if (Game::tutCreater->ShouldPointAt(TutStep::TUT_TAPTAP)) {
    Game::tutCreater->AddFinger(node(), kFingerAnchor, kFingerAnchor);
  } else {
    Game::tutCreater->RemoveFinger(node());
  }
  // Checked each frame, so the progress bar and the text for an endless target trade places as
  // soon as the target changes.
  const bool endless = Game::ship->currentTarget->IsEndless();
  shipProgress->node().SetActive(!endless);
  goTextNoMorePlanet->SetActive(endless);
}
