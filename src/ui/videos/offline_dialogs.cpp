/*
 * Settles the unpaid half of a doubled offline income, and shows a countdown while offline income
 * is withheld. Owe records that half before it is paid, and Close pays it through Credit, at most
 * once per dialog.
 */
#include "ui/videos/offline_dialogs.h"

#include <array>
#include <utility>

#include "engine/drawing/text.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/unfinished_business.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "ui/currency/currency_display.h"

namespace {

// Of a doubled 200, the plain 100 is already in the game and the other 100 is still owed.
constexpr double kUnpaidShare = 0.5;

/// What a dialog of these doubled amounts has yet to pay.
std::array<std::pair<Currency, double>, 2> Unpaid(double sc, double science) {
  return {{{Currency::SC, sc * kUnpaidShare}, {Currency::Science, science * kUnpaidShare}}};
}

}  // namespace

void DlgOfflineADReward::Owe(double sc, double science) {
  // Needs a name: an unnamed temporary would end on this line, before the notes and the save that
  // it is to hold together.
  const platform::preferences::Transaction together;
  for (const auto& [currency, amount] : Unpaid(sc, science)) {
    if (amount > 0) owed_rewards::Note(currency, amount);
  }
  // The plain income is in the saved game only from now on, so that a start after a crash neither loses it nor offers
  // the absence again.
  Game::SaveData();
}

void DlgOfflineADReward::PrepareReward(double sc, double science) {
  scAmount = sc;
  scienceAmount = science;
}

void DlgOfflineADReward::OnBegin() {
  Dialog::OnBegin();
  textSC->SetText(Util::FormatMoney(sc_));
  // This label is optional, unlike the one for SC.
  if (textScience) textScience->SetText(Util::FormatMoney(science_));
}

void DlgOfflineADReward::Close() {
  if (Credit()) {
    if (actionOnCollect) actionOnCollect();
    CurrencyDisplay::ShowFlyingCurrency(Currency::SC, sc_ * kUnpaidShare, textSC->node().WorldPosition());
  }
  Dialog::Close();
}

bool DlgOfflineADReward::Credit() {
  // The flag is set before anything is paid, so a repeated Close finds it true and pays nothing.
  if (std::exchange(credited_, true)) return false;
  for (const auto& [currency, amount] : Unpaid(sc_, science_)) {
    if (amount > 0) owed_rewards::Pay(currency, amount, LogSource::AD);
  }
  return true;
}

void DlgNoOfflineIncome::OnBegin() {
  Dialog::OnBegin();
  // The last save lies ahead of the clock here. If it says 12:00 and the clock 11:58, the
  // countdown starts at 120 seconds.
  _endTime = DateTime::FromBinary(Game::player->dateLastSave);
  // The timer is set up before the direct call below, which may already find the wait over and has
  // to be able to cancel it.
  InvokeRepeating(1, 1, [this] { UpdateCountdown(); });
  UpdateCountdown();
}

void DlgNoOfflineIncome::UpdateCountdown() {
  const double remaining = (_endTime - platform::clock::UtcNow()).TotalSeconds();
  if (remaining > 0) {
    textCD->SetText(Util::FormatLBAwardTime(remaining));
    return;
  }
  Game::player->UpdateIsRightOfflineIncome();
  CancelInvokes();
  Close();
}
