#include "ui/videos/offline_dialogs.h"

#include <utility>

#include "engine/drawing/text.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/clock.h"
#include "ui/currency/currency_display.h"

namespace {

constexpr double kUnpaidShare = 0.5;

}  // namespace

void DlgOfflineADReward::PrepareReward(double sc, double science) {
  scAmount = sc;
  scienceAmount = science;
}

void DlgOfflineADReward::OnBegin() {
  Dialog::OnBegin();
  textSC->SetText(Util::FormatMoney(sc_));
  if (textScience) textScience->SetText(Util::FormatMoney(science_));
}

void DlgOfflineADReward::Close() {
  if (Credit()) {
    if (actionOnCollect) actionOnCollect();
    CurrencyDisplay::ShowFlyingCurrency(Currency::SC, sc_ * kUnpaidShare, textSC->node().WorldPosition());
  }
  Dialog::Close();
}

void DlgOfflineADReward::OnApplicationQuit() {
  // The root object has already made its last save.
  if (Credit()) Game::SaveData();
}

bool DlgOfflineADReward::Credit() {
  if (std::exchange(credited_, true)) return false;
  Game::player->AddCurrency(Currency::SC, sc_ * kUnpaidShare, LogSource::AD);
  Game::player->AddCurrency(Currency::Science, science_ * kUnpaidShare, LogSource::AD);
  return true;
}

void DlgNoOfflineIncome::OnBegin() {
  Dialog::OnBegin();
  _endTime = DateTime::FromBinary(Game::player->dateLastSave);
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
