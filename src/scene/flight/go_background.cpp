/*
 * Turns ship, planet and skill notifications into one playback speed for the layers and particle
 * fields. The speed is the product of a switch, 0 when paused and 1 when running, and the
 * modifiers of the active skills. Handlers change one of the two and then call SpeedModifyChanged,
 * which applies the result. The launch is the exception: it sets the layers' speed directly and
 * restarts the particles after a delay.
 */
#include "scene/flight/go_background.h"

#include "engine/animator.h"
#include "engine/drawing/particle_system.h"
#include "engine/tween.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/flight/go_ship_launch.h"
#include "scene/flight/main_boost.h"
#include "scene/planet_events.h"

namespace {

// Each skill has its own key, so both can be active and end in either order. Together they give 4
// * 30 = 120, and when the boost ends 30 remains.
constexpr const char* kBoostKey = "SpeedBoost";
constexpr int kBoostFactor = 4;
constexpr const char* kTimeShiftKey = "TimeShift";
constexpr int kTimeShiftFactor = 30;
constexpr double kTimeShiftDelay = 0.2;
/// From the start of the take-off run until the ship is in space.
constexpr double kClimbSeconds = 2.3;
constexpr double kSceneryFadeSeconds = 1.2;

}  // namespace

void GOBackground::OnInit() {
  ListenWhileAlive(GOShipLaunch::Notify_ShipLaunchBGStartOut, [this] { AniAfterShipLaunch(); });
  ListenWhileAlive(Ship::Notify_ShipLaunchComplete, [this] { ShipLaunchComplete(); });
  ListenWhileAlive(Ship::Notify_ShipEnterPlanet, [this] { PauseAni(); });
  ListenWhileAlive(Ship::Notify_ShipLeavePlanet, [this] { ResumeAni(); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniAutoPassMiddle, [this] { ResumeAni(); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterStart, [this] { FadeScenery(0); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] { FadeScenery(1); });
  ListenToSkills();
}

void GOBackground::ListenToSkills() {
  const auto beginBoost = [this] {
    _modifySpeed.SetModifier(kBoostKey, kBoostFactor);
    SpeedModifyChanged();
  };
  // Makes a handler that removes one modifier. The key is captured as a pointer, which stays valid
  // because both keys are string literals.
  const auto finish = [this](const char* key) {
    return [this, key] {
      _modifySpeed.RemoveModifier(key);
      SpeedModifyChanged();
    };
  };
  ListenWhileAlive(GOSkillSpeedBoost::Notify_BeginSpeedBoost, ForMainBoost(beginBoost));
  ListenWhileAlive(GOSkillSpeedBoost::Notify_FinishSpeedBoost, ForMainBoost(finish(kBoostKey)));
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftBegin, [this] {
    _modifySpeed.SetModifier(kTimeShiftKey, kTimeShiftFactor);
    // The modifier is set at once but applied after 0.2 seconds. If another event calls
    // SpeedModifyChanged in between, the new speed shows from then on.
    Invoke(kTimeShiftDelay, [this] { SpeedModifyChanged(); });
  });
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftFinish, finish(kTimeShiftKey));
}

void GOBackground::OnBegin() {
  // A scene that opens with the ship already in this state gets no enter notification to react to,
  // so the paused look is set here, without a fade.
  if (Game::ship->status != Ship::State::Looping) return;
  PauseAni();
  psSpeedLineNormal->Clear();
  scenery->SetOpacity(0);
}

void GOBackground::PauseAni() {
  _normalSpeed = 0;
  SpeedModifyChanged();
}

void GOBackground::ResumeAni() {
  _normalSpeed = 1;
  SpeedModifyChanged();
}

void GOBackground::SpeedModifyChanged() {
  // While paused the product is 0 whatever skills are active. Their modifiers are kept, so
  // ResumeAni brings back the right multiple.
  const auto speed = static_cast<float>(_normalSpeed * _modifySpeed);
  for (const auto& layer : listAnimator) layer->speed = speed;
  for (const auto& field : listParticle) field->simulationSpeed = speed;
  // The speed lines are stopped when paused, whereas the fields above stay in play at speed 0.
  if (_normalSpeed == 1) {
    RunSpeedLines(_modifySpeed);
  } else {
    psSpeedLineNormal->Stop();
    psSpeedLineHigh->Stop();
  }
}

void GOBackground::RunSpeedLines(int factor) {
  psSpeedLineNormal->Play();
  psSpeedLineNormal->simulationSpeed = static_cast<float>(factor);
  if (factor == 1) {
    psSpeedLineHigh->Stop();
  } else if (!psSpeedLineHigh->IsPlaying()) {
    psSpeedLineHigh->Play();
    psSpeedLineHigh->simulationSpeed = static_cast<float>(factor);
  }
}

void GOBackground::FadeScenery(float opacity) {
  // A fade still under way would go on changing the same opacity, for instance when the ship
  // leaves soon after arriving.
  engine::tween::Kill(*scenery);
  engine::tween::Fade(*scenery, opacity, kSceneryFadeSeconds);
}

void GOBackground::AniAfterShipLaunch() {
  const float speed = Game::AnimatorSpeed();
  for (const auto& layer : listAnimator) {
    layer->speed = speed;
    layer->Play("Launch");
  }
  StopAllParticle();
  // The wait shrinks as the animation speeds up, to stay in step with it: at speed 2 it is 1.15
  // seconds.
  Invoke(kClimbSeconds / speed, [this] { PlayAllParticle(); });
}

void GOBackground::ShipLaunchComplete() {
  // Undoes the launch speed set in AniAfterShipLaunch, which would otherwise stay on the layers.
  for (const auto& layer : listAnimator) layer->speed = 1;
}

void GOBackground::PlayAllParticle() {
  for (const auto& field : listParticle) field->Play();
  psSpeedLineNormal->Play();
}

void GOBackground::StopAllParticle() {
  for (const auto& field : listParticle) field->Stop();
  psSpeedLineNormal->Stop();
  psSpeedLineHigh->Stop();
}
