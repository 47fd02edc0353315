/*
 * Carries the player through a return to Earth. `DlgReturnEarth` shows the gains, opens the
 * connecting dialog, sends the request after a short delay and, once it is answered, waits a
 * limited time for an advertisement to load. The pending return is begun before the request,
 * confirmed by the answer and finished last. `DlgReturningEarth` then leads to
 * `DlgHumanTransfered`, which shows the new totals through the same text helpers.
 */
#include "ui/return_earth/return_dialogs.h"

#include <algorithm>

#include "data/global.h"
#include "data/travel_tables.h"
#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "game/unfinished_business.h"
#include "online/api.h"
#include "platform/number_text.h"
#include "services/ads/ad_manager.h"

using platform::Format;
using Tarnwell::L10N;

namespace {

// Gives the connecting dialog time to be seen before the request goes out.
constexpr double kSecondsBeforeRequest = 1.5;
// Counted from the answer and not from the tap, so a slow server does not use it up.
constexpr double kLongestWaitAfterAnswer = 10;
constexpr const char* kNothingAhead = "--";

/// Those whom the backend has yet to confirm are at home too.
std::string HumansAtHomeText() { return Util::FormatAmount(Game::statistic->PrestigeHuman() + API::HistoyHuman()); }

std::string PercentText(double ratio) { return Util::FormatAmount(ratio * 100) + "%"; }

// The multiplier includes the base of 1, which is taken off: 1.35 is shown as a bonus of 35
// percent.
std::string BonusText() { return PercentText(Game::statistic->MultiplierReturnEarth() - 1); }

/// Only a planet that has been reached before gives away all of its colonists.
std::string HumansAheadText(const SDTarget& target) {
  // A target beyond the highest planet reached shows its base figure and a question mark. If
  // planet 12 is the highest, 13 is shown this way and 12 with its full number.
  if (target.id > Game::statistic->maxHistoryPlanetId) return Format("+{0}+?", Util::FormatAmount(target.baseHuman));
  return "+" + Util::FormatAmount(target.PrestigeHuman());
}

}  // namespace

std::optional<DlgReturnEarth::Parameter> DlgReturnEarth::parameter;

void DlgReturnEarth::OnBegin() {
  Dialog::OnBegin();
  // `ShowGains` reads through `parameter`, so it has to be filled before that call.
  if (!parameter) parameter = testParameter;
  ShowGains();
  ShowConditions();
}

void DlgReturnEarth::ShowGains() {
  textHavePrestigeHuman->SetText(HumansAtHomeText());
  textHaveMultiplier->SetText(BonusText());
  textCurPrestigeHuman->SetText(" " + Highlighted("+" + Util::FormatAmount(parameter->prestigeHuman)));
  textCurMultiplier->SetText(BonusGainText(parameter->award));

  const SDTarget& target = *Game::ship->currentTarget;
  const bool endless = target.IsEndless();
  textNextPrestigeHuman->SetText(endless ? kNothingAhead : HumansAheadText(target));
  textNextMultiplier->SetText(endless ? kNothingAhead : BonusGainText(Game::ship->MultiplierByPlanetId(target.id)));
}

void DlgReturnEarth::ShowConditions() {
  const SDPlanet* habitable = Game::planetDataManager.FirstCanLivePlanet();
  // If either is missing, the text keeps what it already holds.
  if (Game::ship->lastCanLiveTarget && habitable) {
    textTargetPlanet->SetText(Format(L10N::T("PRESTIGE_TARGET_NOT_ARRIVED_DESC"), habitable->Name()));
  }
  if (textPrestigeCondition) {
    // The condition never names a planet below `PRESTIGE_PLANET`, even for a player who has not
    // come that far.
    const int planet = std::max(Global::PRESTIGE_PLANET, platform::ToInt(Game::statistic->maxHistoryPlanetId));
    textPrestigeCondition->SetText(Format(L10N::T("PRESTIGE_TOO_EARLY"), planet));
  }
}

std::string DlgReturnEarth::Highlighted(const std::string& text) const {
  return Format("<color={0}>{1}</color>", canReturnEarth ? "#fbb747ff" : "#5e7ea0ff", text);
}

std::string DlgReturnEarth::BonusGainText(double multiplier) const {
  // Takes the whole new multiplier and shows only the rise: 1.5 against a current 1.2 gives 30
  // percent.
  return Highlighted("+" + PercentText(multiplier - Game::statistic->MultiplierReturnEarth()));
}

void DlgReturnEarth::OnBtnReturnEarth() {
  // While the connecting dialog exists, further taps are ignored, so there is one dialog and one
  // request.
  if (_dlgConnectEarth || IsClosing()) return;
  _dlgConnectEarth = Tarnwell::UI::ShowDialog<DlgConnectEarth>(prefabConnectEarth);
  // The callback belongs to the other dialog and may outlive this one, hence the reference that is
  // tested before use.
  _dlgConnectEarth->actionRetry = [self = engine::Ref(this)] {
    if (self) self->TryPrestige();
  };
  TryPrestige();
}

void DlgReturnEarth::TryPrestige() {
  Invoke(kSecondsBeforeRequest, [this] { ConnectServer(); });
  if (Game::player->IsVIP()) {
    // A VIP sees no advertisement, so there is nothing to wait for.
    _intertitialLoaded = true;
  } else if (Game::adManager) {
    Game::adManager->RequestAndLoadInterstitial([self = engine::Ref(this)](bool /*loaded*/) {
      // Set whether or not the load succeeded: a failed load must end the wait as well.
      if (self) self->_intertitialLoaded = true;
    });
  }
}

void DlgReturnEarth::ConnectServer() {
  // Lets one request be under way at a time and none follow an answer, however often `TryPrestige`
  // has scheduled this call.
  if (_connectingServer || answered_) return;
  _connectingServer = true;
  // Recorded before the request leaves, so the return is already pending when the answer comes.
  pending_return::Begin();
  API::Prestige([self = engine::Ref(this)](bool success, double serverTotal) {
    if (self) self->OnAnswer(success, serverTotal);
  });
}

void DlgReturnEarth::OnAnswer(bool success, double serverTotal) {
  if (IsClosing()) return;
  _connectingServer = false;
  answered_ = true;
  // A failed request confirms the total known on this device, so the return goes on without the
  // server.
  pending_return::Confirm(success ? serverTotal : Game::statistic->PrestigeHuman());
  StartRoutine(FinishAfterTheWait());
}

engine::Routine DlgReturnEarth::FinishAfterTheWait() {
  _realReturnTime = engine::time::Now();
  // Ends at whichever comes first. With an answer at second 100 and no word from the
  // advertisement, it goes on just after second 110.
  co_await engine::Until(
      [this] { return _intertitialLoaded || engine::time::Now() > _realReturnTime + kLongestWaitAfterAnswer; });
  Finish();
}

void DlgReturnEarth::DebugSimulateConnectServer() {
  if (IsClosing()) return;
  // Stands in for the server's answer with the present total plus this flight's humans, and skips
  // the wait.
  pending_return::Confirm(Game::statistic->PrestigeHuman() + Game::ship->AmountOfPrestigeHuman());
  Finish();
}

void DlgReturnEarth::Finish() {
  // The dialog stays open if the pending return could not be finished.
  if (pending_return::Finish()) Close();
}

void DlgConnectEarth::OnBegin() {
  Dialog::OnBegin();
  UpdateState(State::Connecting);
}

void DlgConnectEarth::UpdateState(State next) {
  state = next;
  const bool failed = state == State::ConnectFailed;
  animatorConnectLine->Play(failed ? "ConnectFailed" : "Connecting");
  textDesc->SetText(L10N::T(failed ? "PRESTIGE_CONNECTING_EARTH_FAILED" : "PRESTIGE_CONNECTING_EARTH"));
  goBtnRetry->SetActive(failed);
  goBtnCancel->SetActive(failed);
}

void DlgConnectEarth::OnBtnRetry() {
  // With no retry action set, the button can only close the dialog.
  if (!actionRetry) return Close();
  UpdateState(State::Connecting);
  actionRetry();
}

void DlgReturningEarth::OnAniEventFinished() {
  // A count of 1 shows no advertisement, so it starts with a count of 2.
  const bool adIsDue = !Game::player->IsVIP() && Game::statistic->countReturnEarth > 1;
  if (adIsDue && Game::adManager) Game::adManager->ShowInterstitial();
  Tarnwell::UI::ShowDialog(prefabHumanTransfered);
  Close();
}

// Filled each time the dialog is enabled, so the totals are read after the return has been
// applied.
void DlgHumanTransfered::OnEnable() {
  textHavePrestigeHuman->SetText(HumansAtHomeText());
  textHaveMultiplier->SetText(BonusText());
}
