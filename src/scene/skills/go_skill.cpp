/*
 * Times a skill's cast and cooldown and carries both across pauses, restarts and saves. BeginSkill
 * fixes the finish and ready times, and Update compares them with the engine's clock to move from
 * Casting to Cooling to Ready. SetReadyTime also records the ready date on the game's clock. After
 * an absence OnApplicationPause works back from that date, and after a load SetupRelatedObjects
 * derives the state from it, so loadJson must come first.
 */
#include "scene/skills/go_skill.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/time.h"
#include "framework/l10n.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "platform/json.h"
#include "platform/number_text.h"

using engine::time::Now;

namespace {

constexpr int kUnlockedFromTheStart = -1;

}  // namespace

GOSkill::GOSkill() { ForgetTiming(); }

std::string GOSkill::Desc() const { return Tarnwell::L10N::T(sdSkill->desc); }

std::string GOSkill::UnlockDesc() const {
  return platform::Format(Tarnwell::L10N::T("TEXT_SKILL_UNLOCK_INFO"), sdSkill->unlockPlanet);
}

float GOSkill::Duration() const {
  return mdSkill->Duration() * sdSkill->durationModifier * static_cast<float>(modifierDuration);
}

float GOSkill::CD() const { return mdSkill->CD() * sdSkill->cdModifier * static_cast<float>(modifierCD); }

double GOSkill::RemaindDuration() const {
  // A paused cast is measured up to the moment of the pause, so the value stands still until the
  // skill resumes.
  if (state == State::Pausing) return Duration() - (pauseUnityTime - beginUnityTime);
  return state == State::Casting ? finishUnityTime - Now() : 0;
}

double GOSkill::RemaindCD() const { return state == State::Cooling ? Bounded(readyUnityTime - Now()) : 0; }

double GOSkill::Cost() const {
  return mdSkill->CosumeCurrency() == Currency::SC ? mdSkill->Cost() : mdSkill->base_cost;
}

bool GOSkill::CanUnlock() const {
  // The target must lie beyond the unlocking planet: with unlockPlanet 3, a target with id 3 is
  // too early and id 4 is enough.
  const SDTarget* target = Game::ship->currentTarget;
  return target->IsEndless() || sdSkill->unlockPlanet < target->id;
}

bool GOSkill::CanUpgrade() const {
  return (sdSkill->unlockPlanet == kUnlockedFromTheStart || CanUnlock()) && mdSkill->CanUpgrade();
}

void GOSkill::BeginSkill() {
  beginUnityTime = Now();
  TimeCastFromItsBeginning();
}

void GOSkill::PauseSkill() {
  if (!pausable_) return;
  state = State::Pausing;
  pauseUnityTime = Now();
}

void GOSkill::ResumeSkill() {
  if (!pausable_) return;
  // Shifts the beginning by the length of the pause. A cast begun at 100, paused at 104 and
  // resumed at 130 now begins at 126, so its 4 used seconds stay used.
  beginUnityTime += Now() - pauseUnityTime;
  TimeCastFromItsBeginning();
}

// Expects beginUnityTime to be set. Begun at 100 with a duration of 10 and a cooldown of 60, the
// cast finishes at 110 and the skill is ready at 170.
void GOSkill::TimeCastFromItsBeginning() {
  state = State::Casting;
  finishUnityTime = beginUnityTime + Duration();
  SetReadyTime(finishUnityTime + CD());
}

void GOSkill::SetReadyTime(double time) {
  readyUnityTime = time;
  // At once, and not only at the next save: a computer that wakes from sleep resumes without having paused.
  RememberTiming();
}

// Takes one step per call: a cast whose cooldown has also run out finishes first and becomes ready
// on a later call.
void GOSkill::Update() {
  if (state == State::Cooling && Now() > readyUnityTime) {
    state = State::Ready;
  } else if (state == State::Casting && Now() > finishUnityTime) {
    FinishSkill();
  }
}

void GOSkill::OnApplicationPause(bool paused) {
  if (paused || state == State::Ready) return;
  // Rebuilt from the end backwards, since the ready date is what survives the absence. A paused
  // cast keeps its beginning, because ResumeSkill shifts that by the whole pause.
  readyUnityTime = Now() + SecondsUntilReadyDate();
  finishUnityTime = readyUnityTime - CD();
  if (state == State::Casting) beginUnityTime = finishUnityTime - Duration();
}

void GOSkill::RememberTiming() {
  const double secondsUntilReady = state == State::Ready ? 0 : readyUnityTime - Now();
  // Where the engine's clock, on which the skill is timed, stands on the game's: short of the leaps until a return
  // times the skill again from this date.
  _timingDateTime = game_clock::UtcNowLessUnmetLeaps();
  _readyDateTime = _timingDateTime.AddSeconds(secondsUntilReady);
  // Above zero just for a paused cast, which is how RestoreState recognises one.
  _remaindDuration = state == State::Pausing ? Bounded(RemaindDuration()) : 0;
}

void GOSkill::ForgetTiming() {
  // Long ago rather than now, because the shop's speed boost counts in an absence up to this date.
  _readyDateTime = _timingDateTime = DateTime::UnixEpoch();
  _remaindDuration = 0;
  unpaid_ = false;
}

double GOSkill::SecondsUntilReadyDate() const { return (_readyDateTime - game_clock::UtcNow()).TotalSeconds(); }

void GOSkill::SetupRelatedObjects() {
  // The effect ends while the old level model is still linked; the next line replaces it.
  if (state == State::Casting || state == State::Pausing) BreakOff();
  mdSkill = Game::skillSys->GetSkillByID(sdSkill->dataID);
  RestoreState();
}

void GOSkill::RestoreState() {
  const bool isShopSkill = InGroup(SkillGroup::StoreList);
  if (_remaindDuration > 0 && pausable_ && !isShopSkill) {
    // The saved rest is capped, as the duration may have become shorter. With a duration of 10 and
    // 4 left, the beginning is set 6 seconds back, so RemaindDuration gives 4 again.
    const double left = std::min<double>(_remaindDuration, Duration());
    state = State::Pausing;
    pauseUnityTime = Now();
    beginUnityTime = Now() - (Duration() - left);
    readyUnityTime = Now() + left + CD();
    return;
  }

  const double untilReady = SecondsUntilReadyDate();
  // The dates are kept to the millisecond, and a ready skill is saved with the moment of the save.
  constexpr double kDateResolution = 0.001;
  if (untilReady <= kDateResolution) {
    state = State::Ready;
  } else if (untilReady < CD() || !isShopSkill) {
    // Other skills do not take up an unpaused cast again: the whole time until the date counts as
    // cooldown.
    state = State::Cooling;
    readyUnityTime = Now() + untilReady;
  } else {
    // More than a cooldown remains, so the shop skill was still casting. With a cooldown of 60 and
    // 75 seconds until ready, 15 seconds of cast are left. BeginSkill sets times for a full cast,
    // so the two lines after it must overwrite them.
    BeginSkill();
    finishUnityTime = Now() + (untilReady - CD());
    SetReadyTime(Now() + untilReady);
  }
}

/// Ends the effect whatever the state. The cast has not run its course, so it does not pay.
void GOSkill::BreakOff() {
  CancelInvokes();
  state = State::Cooling;
  FinishSkill();
}

void GOSkill::RestartWithoutModifiers() {
  BreakOff();
  // Restores the state while the modifiers still apply, since RestoreState splits the remaining
  // time by CD(). They are cleared afterwards.
  SetupRelatedObjects();
  for (auto* factor : {&modifierValueAlien, &modifierValueReserch, &modifierDuration, &modifierCD})
    factor->ClearModifiers();
}

void GOSkill::ResetData() {
  ForgetTiming();
  RestartWithoutModifiers();
}

void GOSkill::ReturnEarth() {
  if (InGroup(SkillGroup::StoreList)) {
    // Must precede the restart, which reads the state back from this date.
    RememberTiming();
  } else {
    ForgetTiming();
  }
  RestartWithoutModifiers();
}

void GOSkill::loadJson(const Json& json) {
  using namespace platform::json;
  constexpr int64_t kMissing = std::numeric_limits<int64_t>::min();
  const int64_t dateReady = GetInt64(json, "dateReady", kMissing);
  const auto remaindDuration = platform::ParseDouble(GetString(json, "remaindDuration"));
  // An entry without a date or a readable duration leaves the current timing untouched.
  if (dateReady == kMissing || !remaindDuration) return;

  // A date beyond the representable range becomes the epoch, so the skill comes back ready.
  const auto dateOrEpoch = [](int64_t milliseconds) {
    const bool representable = milliseconds <= DateTime::MaxValue().ToUnixMilliseconds();
    return representable ? DateTime::FromUnixMilliseconds(milliseconds) : DateTime::UnixEpoch();
  };
  _readyDateTime = dateOrEpoch(dateReady);
  _remaindDuration = Bounded(*remaindDuration);
  unpaid_ = InGroup(SkillGroup::StoreList) && GetBool(json, "unpaid");
}

Json GOSkill::dumpJson() {
  RememberTiming();
  Json entry = {
      {"id", sdSkill->id},
      {"dateReady", _readyDateTime.ToUnixMilliseconds()},
      {"remaindDuration", platform::NumberText(_remaindDuration)},
      {"dateSaved", _timingDateTime.ToUnixMilliseconds()},
  };
  if (unpaid_ && InGroup(SkillGroup::StoreList)) entry["unpaid"] = true;
  return entry;
}
