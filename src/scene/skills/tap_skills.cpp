/*
 * Runs the tap, the automatic taps, the tap boost and the held-finger Coin bonus. An automatic tap
 * goes through `GOSkillTap::BeginSkill`, which starts a burst on the ship and books its end. The
 * boost never touches a tap itself: it sets a factor on the shared tap model.
 */
#include "scene/skills/tap_skills.h"

#include "framework/notification_center.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "platform/number_text.h"
#include "scene/skills/go_skill_runner.h"

std::string GOSkillTap::Desc() const {
  return platform::Format(GOSkill::Desc(), Util::FormatDistance(ModelAs<MDSkillTap>().SpeedPerTap()));
}

void GOSkillTap::BeginSkill() {
  GOSkill::BeginSkill();
  Game::ship->StartOneTapWithSpeed(SpeedPerTap());
  NotificationCenter::PostEvent(NOTIFY_SKILLTAP, this);
  // Every tap books its own finish, so three quick taps leave three pending, and each
  // `StartOneTapWithSpeed` gets its `FinishOneTap`.
  Invoke(Duration(), [this] { FinishSkill(); });
}

void GOSkillTap::FinishSkill() {
  GOSkill::FinishSkill();
  Game::ship->FinishOneTap();
}

std::string GOSkillAutoTap::Desc() const {
  return platform::Format(GOSkill::Desc(), ModelAs<MDSkillAutoTap>().TapsPerSecond());
}

void GOSkillAutoTap::BeginSkill() {
  StartTapping();
  GOSkill::BeginSkill();
}

void GOSkillAutoTap::FinishSkill() {
  // Stops the repeating call, which would otherwise go on tapping after the cast.
  CancelInvokes();
  GOSkill::FinishSkill();
}

void GOSkillAutoTap::PauseSkill() {
  CancelInvokes();
  GOSkill::PauseSkill();
}

void GOSkillAutoTap::ResumeSkill() {
  StartTapping();
  GOSkill::ResumeSkill();
}

void GOSkillAutoTap::SetupRelatedObjects() {
  GOSkill::SetupRelatedObjects();
  // This may come after the base call has restarted a cast, since the repeating call reads the
  // pointer only when it taps.
  _tapSkill = Game::goSkillRunner->SkillTap();
}

void GOSkillAutoTap::StartTapping() {
  constexpr double kFirstTapDelay = 0.01;
  // Drops a series that is still running, so that a second start doesn't double the rate.
  CancelInvokes();
  // At 10 taps per second the interval is 0.1 seconds. It is fixed here, so a bonus gained later
  // counts from the next start or resume.
  InvokeRepeating(kFirstTapDelay, RepeateTime(), [this] {
    _tapSkill->BeginSkill();
    NotificationCenter::PostEvent(Notify_SKillAutoTapOnce, this);
  });
}

std::string GOSkillTapBoost::Desc() const { return platform::Format(GOSkill::Desc(), Boost(), Duration()); }

void GOSkillTapBoost::BeginSkill() {
  GOSkill::BeginSkill();
  BoostTaps();
}

void GOSkillTapBoost::FinishSkill() {
  GOSkill::FinishSkill();
  if (_mdSkillTap) _mdSkillTap->modifySkillBoost.RemoveModifier(sdSkill->key);
  NotificationCenter::PostEvent(Notify_SkillTapBoostFinish, this);
}

void GOSkillTapBoost::ResumeSkill() {
  GOSkill::ResumeSkill();
  // The factor stays through a pause, but not through a restart in the middle of one.
  if (_mdSkillTap && !_mdSkillTap->modifySkillBoost.HasModifier(sdSkill->key)) BoostTaps();
}

void GOSkillTapBoost::SetupRelatedObjects() {
  // Needed before the base call, as a restored cast runs `BoostTaps`, which sets no factor while
  // the model is null.
  _mdSkillTap = Game::skillSys->SkillTap();
  GOSkill::SetupRelatedObjects();
}

void GOSkillTapBoost::BoostTaps() {
  if (_mdSkillTap) _mdSkillTap->modifySkillBoost.SetModifier(sdSkill->key, Boost());
  NotificationCenter::PostEvent(Notify_SkillTapBoostBegin, this);
}

void GOSkillGoldFinger::BeginSkill() {
  // The base begin is left out, so no cast or cooldown starts; the factor stays until
  // `FinishSkill`.
  if (!CanUsed()) return;
  _using = true;
  Game::ship->modifySCMultiplier.SetModifier(sdSkill->key, GoldMultiplier());
  NotificationCenter::PostEvent(Notify_SkillGoldFingerBegin, this);
}

void GOSkillGoldFinger::FinishSkill() {
  _using = false;
  Game::ship->modifySCMultiplier.RemoveModifier(sdSkill->key);
  NotificationCenter::PostEvent(Notify_SkillGoldFingerFinish, this);
}

void GOSkillGoldFinger::OnApplicationPause(bool paused) {
  // Keeps the bonus from outlasting the hold when the app goes to the background.
  if (paused && _using) FinishSkill();
}
