/*
 * Creates the effects of skills when they begin and takes them away when they finish. The lines of
 * a boost and of a time shift are each held in a reference, while coins and the exchange are let
 * go once placed. The storm runs on this object's repeating calls and the time shift's delay on
 * its routines, so each can be cancelled as a whole without touching the other.
 */
#include "scene/flight/go_skill_effect.h"

#include <array>

#include "engine/animator.h"
#include "platform/random.h"
#include "scene/flight/go_ship.h"
#include "scene/flight/main_boost.h"

namespace {

constexpr double kTimeShiftDelay = 0.2;
/// Half the size of the area in which the storm's coins appear, in world units.
constexpr engine::Vec2 kStormReach{3.75f, 3};

}  // namespace

const char* GOSkillSpeedLine1::StateName(SkillStatus status) {
  static constexpr std::array kNames{"Start", "Loop", "End"};
  return kNames.at(static_cast<size_t>(status));
}

void GOSkillSpeedLine1::ShowEffect() { animator()->Play(StateName(SkillStatus::Start)); }

void GOSkillSpeedLine1::HideEffect() { animator()->Play(StateName(SkillStatus::End)); }

void GOSkillSpeedLine2::ShowEffect() { animator()->Play("Loop"); }

// A skill can begin again before it has finished, and two time shifts can overlap. So each beginning first ends what
// the last one showed, which nothing else would.
void GOSkillEffect::OnInit() {
  ListenWhileAlive(GOSkillSpeedBoost::Notify_BeginSpeedBoost, ForMainBoost([this] { AddSpeedBoostEffect(); }));
  ListenWhileAlive(GOSkillSpeedBoost::Notify_FinishSpeedBoost, ForMainBoost([this] { RemoveSpeedBoostEffect(); }));
  ListenWhileAlive(GOSkillGoldStorm::Notify_SkillGoldStormBegin, [this](GOSkillGoldStorm* skill) {
    CancelInvokes();
    // The interval is the inverse of the rate, so a higher rate makes a denser shower.
    InvokeRepeating(0, 1 / skill->Rate(), [this] { AddSkillGoldStormEffect(); });
  });
  ListenWhileAlive(GOSkillGoldStorm::Notify_SkillGoldStormFinish, [this] { CancelInvokes(); });
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftBegin, [this] {
    // Must precede the new routine, which it would otherwise stop.
    RemoveSkillTimeShiftEffect();
    StartRoutine(AddSkillTimeShiftEffect(kTimeShiftDelay));
  });
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftFinish, [this] { RemoveSkillTimeShiftEffect(); });
  ListenWhileAlive(GOSkillHC2SC::Notify_GOSkillHC2SCBegin, [this] { AddHCToSCEffect(); });
}

void GOSkillEffect::AddSpeedBoostEffect() {
  RemoveSpeedBoostEffect();
  _speedLine1 = prefabHighSpeed1.Instantiate<GOSkillSpeedLine1>(node());
  _speedLine1->ShowEffect();
}

void GOSkillEffect::RemoveSpeedBoostEffect() {
  if (_speedLine1) _speedLine1->HideEffect();
  // The old lines play out their end on their own. With the reference gone, a second removal does
  // nothing.
  _speedLine1 = nullptr;
}

void GOSkillEffect::AddSkillGoldStormEffect() {
  // Coins fall anywhere from -3.75 to 3.75 across and -3 to 3 up, around the world's origin.
  const float x = platform::random::Range(-kStormReach.x, kStormReach.x);
  const float y = platform::random::Range(-kStormReach.y, kStormReach.y);
  prefabGoldStorm.Instantiate(node()).SetWorldPosition({x, y});
}

engine::Routine GOSkillEffect::AddSkillTimeShiftEffect(double delay) {
  co_await engine::RealSeconds(delay);
  _speedLine2 = prefabHighSpeed2.Instantiate<GOSkillSpeedLine2>(node());
  _speedLine2->ShowEffect();
}

void GOSkillEffect::RemoveSkillTimeShiftEffect() {
  // Catches a shift that finishes within its delay, when there are no lines to hide yet.
  StopAllRoutines();
  if (_speedLine2) _speedLine2->HideEffect();
  _speedLine2 = nullptr;
}

void GOSkillEffect::AddHCToSCEffect() {
  // The ship's place is read once, when the exchange begins.
  prefabHCToSC.Instantiate(node()).SetWorldPosition(GOShip::instance()->node().WorldPosition());
}
