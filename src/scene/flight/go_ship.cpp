/*
 * Turns events of skills, engines and planets into poses of the ship's animator, its body and its
 * engine views. `_animation_state_speed` remembers normal or high speed, so that the pose can be
 * restored after a time shift and passed to engines installed later. Engine views are found by
 * position, and whether a node is active decides if its engine counts for speed, taps and scale.
 * When a planet's last clip ends, the model is sent to its next target.
 */
#include "scene/flight/go_ship.h"

#include <algorithm>
#include <array>

#include "clan/canvas/clan_controller.h"
#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/tween.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/log.h"
#include "scene/flight/main_boost.h"
#include "scene/flight/ship_parts.h"
#include "scene/planet_events.h"
#include "scene/skills/tap_skills.h"

namespace {

/// The share of the jump clip in which the ship rises; it falls for the rest.
constexpr float kJumpPeak = 0.1f;
constexpr double kRefitSeconds = 0.6;

/// The moment of the rise at which the ship is as high as it is now, so that quick taps do not make it jerk.
float JumpStart(float progress) {
  if (progress < kJumpPeak) return kJumpPeak;
  // Maps the part of the fall that is left onto the rise. At 0.55 half the fall remains, 0.45 of
  // 0.9, so the new jump starts at 0.05, halfway up. A clip past its end gives 0.
  return std::max(1 - progress, 0.f) * kJumpPeak / (1 - kJumpPeak);
}

/// The developers' scenes play planets for a ship that is at none, and must not move it.
void FlyOn() {
  const Ship::State status = Game::ship->status;
  if (status == Ship::State::Looping || status == Ship::State::AutoPassing) Game::ship->AheadToNextTarget();
}

}  // namespace

const char* GOShip::ShipAniName(ShipAniState state) {
  static constexpr std::array kNames{
      "NormalFly", "EnterPlanet", "AfterEnterPlanet",      "LeavePlanet", "Static", "TimeShift",
      "Running",   "HighSpeed",   "EngineInstallComplete", "EngineStart", "Jump"};
  const auto index = static_cast<size_t>(state);
  // Values after `Jump` are launch stages, so both enums must keep the same order. `Launching1` is
  // 13; less the 11 names here that is 2, its place in `AniShipLaunchState`.
  return index < kNames.size() ? kNames[index] : StateName(static_cast<AniShipLaunchState>(index - kNames.size()));
}

void GOShip::OnInit() {
  ListenWhileAlive(GOSkillTap::NOTIFY_SKILLTAP, [this](GOSkillTap* skill) {
    AniTap("+" + Util::FormatDistance(dynamic_cast<const MDSkillTap&>(*skill->mdSkill).SpeedPerTap()));
  });
  ListenWhileAlive(GOSkillSpeedBoost::Notify_BeginSpeedBoost, ForMainBoost([this] { AnimationHighSpeed(); }));
  ListenWhileAlive(GOSkillSpeedBoost::Notify_FinishSpeedBoost, ForMainBoost([this] { AnimationNormalSpeed(); }));
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftBegin, [this] { AnimationSkillTimeShift(); });
  ListenWhileAlive(MDEngine::MDEngineEventInstall, [this](MDEngine* model) { AniEngineInstall(model->id()); });
  ListenWhileAlive(MDEngine::MDEngineEventUpgrade, [this](MDEngine* model) { AniEngineSmallUpgrade(model->id()); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterStart, [this] { PlayAtPlanet(ShipAniState::EnterPlanet); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniLeaveStart, [this] { PlayAtPlanet(ShipAniState::LeavePlanet); });
  // A visit ends with the first event and a pass with the second.
  for (const char* gone : {PlanetEvents::Notify_PlanetAniLeaveFinish, PlanetEvents::Notify_PlanetAniAutoPassFinish}) {
    ListenWhileAlive(gone, [] { FlyOn(); });
  }
}

void GOShip::OnBegin() {
  int id = 0;
  for (const auto& view : engines) {
    view->ship = this;
    // Ids follow the position in the list, which `getEngineByID` relies on.
    view->id = ++id;
  }
  for (const auto& model : Game::ship->engines) {
    GOEngine& view = getEngineByID(model->id());
    view.node().SetActive(model->level > 0);
    view.AnimationRunning();
  }
  // Must come after the views are switched on or off, because hidden engines are passed over. The
  // same holds for the scale below.
  _UpdateEngineAnimationSpeedState(_animation_state_speed);
  shipPart->SetScale(FittingScale());
  if (Game::ship->status == Ship::State::Looping) Play(ShipAniState::AfterEnterPlanet);
}

void GOShip::Play(ShipAniState state) { animator()->Play(ShipAniName(state)); }

void GOShip::PlayAtPlanet(ShipAniState state) {
  // A launch stage may have left the animator at the game's speed.
  animator()->speed = 1;
  Play(state);
}

void GOShip::AniLaunch(AniShipLaunchState state) {
  animator()->speed = Game::AnimatorSpeed();
  animator()->Play(StateName(state));
  if (state == AniShipLaunchState::BeforeLaunch) {
    AnimationStaticSpeed();
  } else {
    // Also resets the remembered speed to normal.
    AnimationNormalSpeed();
  }
}

void GOShip::CompleteLaunch() { animator()->speed = 1; }

void GOShip::ShowShip(bool show) { shipPart->SetActive(show); }

void GOShip::AniTap(const std::string& speed) {
  if (const auto* clan = ClanController::instance(); clan && clan->ClanShowing()) return;
  AniJump();
  AniSpeedLabel(speed);
}

void GOShip::AniJump() {
  const char* jump = ShipAniName(ShipAniState::Jump);
  const bool jumping = animator()->CurrentState(kJumpLayer) == jump;
  // Starting over from 0 in mid-air would drop the ship to the ground of the clip.
  animator()->Play(jump, jumping ? JumpStart(animator()->NormalizedTime(kJumpLayer)) : 0);
  shipBody->AniTap();
  for (const auto& view : engines) {
    if (view->node().IsActive()) view->AniTap();
  }
}

void GOShip::AniSpeedLabel(const std::string& speed) { speedLabel.Instantiate<engine::Text>(node()).SetText(speed); }

void GOShip::AnimationStaticSpeed() {
  Play(ShipAniState::Static);
  shipBody->AniStatic();
}

void GOShip::AnimationNormalSpeed() {
  platform::log::Info("--------------- speedState: {0}", _animation_state_speed);
  Play(ShipAniState::Running);
  shipBody->AniNormal();
  _animation_state_speed = kNormalSpeed;
  _UpdateEngineAnimationSpeedState(kNormalSpeed);
}

void GOShip::AnimationHighSpeed() {
  Play(ShipAniState::HighSpeed);
  shipBody->AniHighSpeed();
  _animation_state_speed = kHighSpeed;
  _UpdateEngineAnimationSpeedState(kHighSpeed);
}

// Leaves `_animation_state_speed` alone, since the end of the clip reads it to choose the pose to
// return to.
void GOShip::AnimationSkillTimeShift() { Play(ShipAniState::TimeShift); }

void GOShip::OnAniEventTimeShiftFinish() {
  platform::log::Info("-------TimeShiftFinish   speed : {0}", _animation_state_speed);
  if (_animation_state_speed == kNormalSpeed) {
    AnimationNormalSpeed();
  } else {
    AnimationHighSpeed();
  }
}

void GOShip::_UpdateEngineAnimationSpeedState(int state, GOEngine* engine) {
  for (const auto& view : engines) {
    // A given engine is told even if its node is hidden.
    if (engine ? view.Get() == engine : view->node().IsActive()) StartRoutine(ChangeEngineSpeed(state, view));
  }
}

// Waits until the animator is ready to take the parameter. `view` is taken by value, so the
// coroutine holds its own copy while it is suspended.
engine::Routine GOShip::ChangeEngineSpeed(int state, engine::Ref<GOEngine> view) {
  while (!view->animator()->IsInitialized()) co_await engine::NextFrame();
  view->animator()->SetInteger(GOEngine::kSpeedParameter, state);
}

// Id 1 is index 0. Id 0 turns into a huge unsigned index, so `at` throws for it too.
GOEngine& GOShip::getEngineByID(int id) const { return *engines.at(id - 1); }

void GOShip::AniEngineInstall(int id) {
  GOEngine& view = getEngineByID(id);
  // Comes first, as `Refit` counts active engines only.
  view.node().SetActive(true);
  _UpdateEngineAnimationSpeedState(_animation_state_speed, &view);
  view.AniInstall();
  Refit();
}

void GOShip::AniEngineSmallUpgrade(int id) { getEngineByID(id).AniSmallUpgrade(); }

void GOShip::AniEngineBigUpgrade(int id) { getEngineByID(id).AniBigUpgrade(); }

// The whole ship reacts alike, whichever engine it was.
void GOShip::AniEngineInstallComplete(int) { animator()->Restart(ShipAniName(ShipAniState::EngineInstallComplete)); }

void GOShip::AniEngineStart(int) { animator()->Restart(ShipAniName(ShipAniState::EngineStart)); }

void GOShip::DebugRemoveAllEngines() {
  for (const auto& view : engines) view->node().SetActive(false);
  Refit();
}

float GOShip::FittingScale() const {
  // The most demanding engine wins: with 0.9 and 0.8 mounted the scale is 0.8. Without engines it
  // is 1, and no engine can raise it above that.
  float scale = 1;
  for (const auto& view : engines) {
    if (view->node().IsActive()) scale = std::min(scale, view->shipScale);
  }
  return scale;
}

void GOShip::Refit() {
  // Ends a scaling still under way from an earlier change, so that two do not pull at the same
  // node.
  engine::tween::Kill(*shipPart);
  engine::tween::Scale(*shipPart, FittingScale(), kRefitSeconds);
}
