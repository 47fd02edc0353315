/*
 * Runs three time-limited offers, each with a window that opens once, is kept in the preferences
 * and then counts down. Two of them open when the ship's target id passes a planet; they look
 * shortly after the scene begins and again after the ship departs. The third looks again at
 * intervals until the beginner offer is over. In each case the window is stored as open before the
 * event is posted, so a listener that asks for the remaining time gets that of an open window.
 */
#include "services/offers/pack_controllers.h"

#include "data/global.h"
#include "engine/time.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/offer_grant.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "scene/planet_events.h"

namespace preferences = platform::preferences;

namespace {

constexpr double kFirstCheckDelay = 2;
constexpr double kLaterPowerupCheckDelay = 30;

int TargetId() { return Game::ship->currentTarget->id; }

}  // namespace

// `hours_` stays a reference, so a tuning value that changes later also moves the end of a window
// that is already open.
OfferWindow::OfferWindow(const char* startTimeKey, const char* shownKey, const double& hours)
    : startTimeKey_(startTimeKey),
      shownKey_(shownKey),
      hours_(hours),
      _startTime(preferences::GetInt64(startTimeKey, kNotStarted)),
      _haveShowPack(preferences::GetBool(shownKey)) {}

// Without a stored start the earliest date stands in, which makes a window that is marked as shown
// count as long past.
DateTime OfferWindow::PackStartTime() const {
  return _startTime == kNotStarted ? DateTime::MinValue() : DateTime::FromBinary(_startTime);
}

void OfferWindow::SetPackStartTime(DateTime time) {
  _startTime = time.ToBinary();
  preferences::SetInt(startTimeKey_, _startTime);
}

void OfferWindow::SetHaveStartShowPack(bool shown) {
  _haveShowPack = shown;
  preferences::SetBool(shownKey_, shown);
}

// With 24 hours and a start at 10:00, a call at 12:00 gives 22 * 3600 = 79200. `HaveBoughtPack` is
// virtual, so whatever a subclass counts as ownership ends the window at once.
double OfferWindow::RemainTime() const {
  if (!_haveShowPack || HaveBoughtPack()) return 0;
  return (PackStartTime().AddHours(hours_) - game_clock::UtcNow()).TotalSeconds();
}

void OfferWindow::OpenWindow() {
  // Lives until the function returns and so spans both setters. A shown flag kept without its
  // start time would read back as an offer that is over, and it would never open again.
  const preferences::Transaction together;
  SetHaveStartShowPack(true);
  SetPackStartTime(game_clock::UtcNow());
}

template <class Controller>
PlanetOfferController<Controller>::PlanetOfferController(const Terms& terms)
    : OfferWindow(terms.startTimeKey, terms.shownKey, terms.hours),
      terms_(terms),
      _haveBoughtPack(preferences::GetBool(terms.boughtKey)) {}

template <class Controller>
void PlanetOfferController<Controller>::SetHaveBoughtPack(bool bought) {
  _haveBoughtPack = bought;
  preferences::SetBool(terms_.boughtKey, bought);
}

template <class Controller>
void PlanetOfferController<Controller>::OnBegin() {
  // Either event may start a routine. Should two run in the same frame, the first one opens the
  // window and `IsDue` then turns the second away.
  for (const char* event : {PlanetEvents::Notify_PlanetAniLeaveFinish, PlanetEvents::Notify_PlanetAniAutoPassFinish}) {
    this->ListenWhileShown(event, [this] {
      if (!HaveStartShowPack()) this->StartRoutine(CheckAfterDeparture());
    });
  }
  this->StartRoutine(CheckAtStart());
}

// The comparison is strict: with planet 5, target 5 is too early and target 6 opens the window.
// Ownership is not asked here; for a bought pack `RemainTime` stays 0 even after opening.
template <class Controller>
bool PlanetOfferController<Controller>::IsDue() const {
  return !HaveStartShowPack() && TargetId() > terms_.planet;
}

// Covers a ship that is already beyond the planet when the scene begins, for which no departure
// event need come. The condition is tested after the wait, since a departure may have opened the
// window meanwhile.
template <class Controller>
engine::Routine PlanetOfferController<Controller>::CheckAtStart() {
  co_await engine::Seconds(kFirstCheckDelay);
  if (!IsDue()) co_return;
  OpenWindow();
  Announce();
}

template <class Controller>
engine::Routine PlanetOfferController<Controller>::CheckAfterDeparture() {
  co_await engine::EndOfFrame();  // The ship takes its next target on the same event.
  platform::log::Info("{}: {}, target {}, opens beyond {}", terms_.shownKey, HaveStartShowPack(), TargetId(),
                      terms_.planet);
  if (!IsDue()) co_return;
  OpenWindow();
  OnOpenedByDeparture();
  Announce();
}

template <class Controller>
void PlanetOfferController<Controller>::Announce() {
  // The cast makes the payload a pointer to the concrete controller, not to this template base.
  NotificationCenter::PostEvent(terms_.event, static_cast<Controller*>(this));
}

// The template's members are defined in this source file, so another controller built on it needs
// its own line here, or it will not link.
template class PlanetOfferController<BeginnerPackController>;
template class PlanetOfferController<VIPPackController>;

BeginnerPackController::BeginnerPackController()
    : PlanetOfferController({Notify_ShowBeginnerPackButton, KeyBeginnerPackStartTime, KeyHaveShowBeginnerPack,
                             KeyHaveBoughtBeginnerPack, Global::BEGINNER_PACK_PLANET, Global::BEGINNER_PACK_TIME}) {}

// Either the stored flag or the player's own record is enough to end the offer.
bool BeginnerPackController::HaveBoughtPack() const {
  return PlanetOfferController::HaveBoughtPack() || Game::player->haveBoughtBeginnerPack;
}

// With planet 5 the dialog appears only for target 6. A ship that is first found further out still
// gets the button event, but no dialog.
void BeginnerPackController::OnOpenedByDeparture() {
  // The shop sells the pack before its window opens, too.
  if (TargetId() == Global::BEGINNER_PACK_PLANET + 1 && !HaveBoughtPack()) Tarnwell::UI::ShowDialog(prefabDlg);
}

VIPPackController::VIPPackController()
    : PlanetOfferController({Notify_ShowVIPPackButton, KeyVIPPackStartTime, KeyHaveShowVIPPack, KeyHaveBoughtVIPPack,
                             Global::VIP_PACK_ICON_PLANET, Global::VIP_PACK_ICON_TIME}) {}

bool VIPPackController::HaveBoughtPack() const {
  return PlanetOfferController::HaveBoughtPack() || Game::player->IsVIP();
}

PowerupPackController::PowerupPackController()
    : OfferWindow(KeyPowerupPackStartTime, KeyHaveShowPowerupPack, Global::POWERUP_PACK_ICON_TIME) {}

bool PowerupPackController::HaveBoughtPack() const { return OwnsPowerupPack(); }

void PowerupPackController::ShowDlgPowerupPack() {
  if (!HaveBoughtPack()) Tarnwell::UI::ShowDialog(prefabDlg);
}

void PowerupPackController::OnBegin() { StartRoutine(CheckAfter(kFirstCheckDelay)); }

// Time adds up only while the pack is neither shown nor owned. Once it passes 60 seconds the
// counter restarts and a check begins that waits 30 more, so the first of these looks at about 90
// seconds.
void PowerupPackController::Update() {
  if (!IsPending()) return;
  timeSinceLastCalled += static_cast<float>(engine::time::Delta());
  if (timeSinceLastCalled <= delay) return;
  timeSinceLastCalled = 0;
  StartRoutine(CheckAfter(kLaterPowerupCheckDelay));
}

engine::Routine PowerupPackController::CheckAfter(double seconds) {
  co_await engine::Seconds(seconds);
  const BeginnerPackController* beginner = BeginnerPackController::instance();
  // The pack may have been bought during the wait, so this is asked again. If the beginner
  // controller is absent or its offer is not over, nothing is stored and a later round tries
  // again.
  if (!IsPending() || !beginner || !beginner->HaveShowedPack()) co_return;
  OpenWindow();
  NotificationCenter::PostEvent(Notify_ShowPowerupPackButton, this);
}
