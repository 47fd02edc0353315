/*
 * Turns casts into effects on the ship and the player: speed and Coin factors, a skipped stretch
 * of travel, a Coin payment and cleared cooldowns. Factors are set under the skill's key and must
 * be removed under the same one. The two skills that pay hold `unpaid_` from the start of a cast
 * until the payment, so that `SetupRelatedObjects` can tell what a restored cast still owes.
 */
#include "scene/skills/speed_skills.h"

#include <utility>

#include "framework/notification_center.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "platform/number_text.h"
#include "scene/skills/go_skill_runner.h"

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
/// From the beginning of a time shift to its jump.
constexpr double kJumpDelay = 0.5;

}  // namespace

void GOSkillFactor::BeginSkill() {
  GOSkill::BeginSkill();
  AddFactor();
}

void GOSkillFactor::FinishSkill() {
  GOSkill::FinishSkill();
  RemoveFactor();
}

// The factor goes off through the same call as at a finish, so `ResumeSkill` must add it again.
void GOSkillFactor::PauseSkill() {
  GOSkill::PauseSkill();
  RemoveFactor();
}

void GOSkillFactor::ResumeSkill() {
  GOSkill::ResumeSkill();
  AddFactor();
}

std::string GOSkillSpeedBoost::Desc() const { return platform::Format(GOSkill::Desc(), Boost(), Duration()); }

void GOSkillSpeedBoost::AddFactor() {
  Game::ship->SetSkillModifier(sdSkill->key, Boost());
  NotificationCenter::PostEvent(Notify_BeginSpeedBoost, this);
}

void GOSkillSpeedBoost::RemoveFactor() {
  Game::ship->RemoveSkillModifier(sdSkill->key);
  NotificationCenter::PostEvent(Notify_FinishSpeedBoost, this);
}

std::string GOSkillGoldStorm::Desc() const { return platform::Format(GOSkill::Desc(), Rate(), Duration()); }

void GOSkillGoldStorm::AddFactor() {
  // The gold finger puts its factor into this multiplier too, and the keys keep the two apart.
  Game::ship->modifySCMultiplier.SetModifier(sdSkill->key, Rate());
  NotificationCenter::PostEvent(Notify_SkillGoldStormBegin, this);
}

void GOSkillGoldStorm::RemoveFactor() {
  Game::ship->modifySCMultiplier.RemoveModifier(sdSkill->key);
  NotificationCenter::PostEvent(Notify_SkillGoldStormFinish, this);
}

void GOSkillBlackHole::BeginSkill() {
  GOSkill::BeginSkill();
  Game::ship->SetSkillModifier(sdSkill->key, BoostValue());
  if (_mdSkillTap) _mdSkillTap->modifySkillBoost.SetModifier(sdSkill->key, BoostValue());
  NotificationCenter::PostEvent(Notify_SkillBlackHoleBegin, this);
}

void GOSkillBlackHole::FinishSkill() {
  GOSkill::FinishSkill();
  Game::ship->RemoveSkillModifier(sdSkill->key);
  if (_mdSkillTap) _mdSkillTap->modifySkillBoost.RemoveModifier(sdSkill->key);
  NotificationCenter::PostEvent(Notify_SkillBlackHoleFinish, this);
}

void GOSkillBlackHole::SetupRelatedObjects() {
  // Fetched before the base call, which may begin a restored cast anew; `BeginSkill` skips the tap
  // boost while this is null.
  _mdSkillTap = Game::skillSys->SkillTap();
  GOSkill::SetupRelatedObjects();
}

std::string GOSkillTimeShift::Desc() const { return platform::Format(GOSkill::Desc(), Time() / kSecondsPerMinute); }

void GOSkillTimeShift::BeginSkill() {
  GOSkill::BeginSkill();
  ScheduleJump();
  NotificationCenter::PostEvent(Notify_SkillTimeShiftBegin, this);
}

void GOSkillTimeShift::FinishSkill() {
  GOSkill::FinishSkill();
  NotificationCenter::PostEvent(Notify_SkillTimeShiftFinish, this);
}

void GOSkillTimeShift::SetupRelatedObjects() {
  // Read first, because a cast begun anew by the base call sets the flag again in `ScheduleJump`.
  const bool wasUnpaid = unpaid_;
  GOSkill::SetupRelatedObjects();

  // Restoring a cast begins it anew, but its jump may have been made already.
  CancelInvokes();
  unpaid_ = false;
  // With a duration of 3 and 2.8 left, 0.2 seconds have passed and the jump is still to come. With
  // 2 left, 1 second has passed, so only the saved flag can ask for it.
  const double castSoFar = Duration() - RemaindDuration();
  const bool onlyJustBegun = state == State::Casting && castSoFar >= 0 && castSoFar < kJumpDelay;
  if (wasUnpaid || onlyJustBegun) ScheduleJump();
}

void GOSkillTimeShift::ScheduleJump() {
  unpaid_ = true;
  // The income is worked out when the call runs, so it uses the bonuses of that moment.
  Invoke(kJumpDelay, [this] {
    unpaid_ = false;
    Game::ship->AddIncomeBySkillTimeShift(Time());
  });
}

double GOSkillHC2SC::Money() const {
  // The base value counts hours: 2 gives the income of 7200 seconds.
  return Game::ship->CalcMoneyWithoutSkill(mdSkill->model()->baseValue * kSecondsPerHour);
}

std::string GOSkillHC2SC::Desc() const { return platform::Format(GOSkill::Desc(), Util::FormatMoney(Money())); }

void GOSkillHC2SC::BeginSkill() {
  GOSkill::BeginSkill();
  unpaid_ = true;
  NotificationCenter::PostEvent(Notify_GOSkillHC2SCBegin, this);
}

void GOSkillHC2SC::FinishSkill() {
  // Checked before the base call ends the cast, so that only a finish during a cast pays.
  if (state == State::Casting) Pay();
  GOSkill::FinishSkill();
}

void GOSkillHC2SC::SetupRelatedObjects() {
  GOSkill::SetupRelatedObjects();
  // The cast ended while the game was closed.
  if (state != State::Casting) Pay();
}

void GOSkillHC2SC::Pay() {
  // Clears the flag as it reads it, so a second call pays nothing.
  if (std::exchange(unpaid_, false)) Game::player->AddPurchased(Currency::SC, Money(), LogSource::DEBUG);
}

void GOSkillClearCD::BeginSkill() {
  GOSkill::BeginSkill();
  Game::goSkillRunner->ClearCD();
}

// Worked out afresh at each call, so the price moves with the cooldown left.
double GOSkillClearCD::Cost() const { return Game::goSkillRunner->CostClearCD(Game::goSkillRunner->CalcRemaindCD()); }
