/*
 * Copies the player's statistic record into the dialog's labels, formatting each figure for its
 * kind: speed, distance, money, amount or plain number. Nothing is cached, so each call shows the
 * record as it stands.
 */
#include "ui/statistics/dlg_statistic.h"

#include <string>

#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/statistic.h"
#include "platform/date_time.h"
#include "platform/number_text.h"

using platform::NumberText;

void DlgStatistic::OnBegin() {
  // The base class opens first; the labels are then filled without waiting for the first Update.
  Dialog::OnBegin();
  RefreshText();
}

void DlgStatistic::RefreshText() {
  const Statistic& record = *Game::statistic;
  // The stored date is converted to local time before formatting, so the day is the one in the
  // player's time zone.
  const std::string firstDay =
      DateTime::FromBinary(record.dateFirstGame).ToLocalTime().ToString(Tarnwell::L10N::T("TEXT_SHORT_DATE_FORMAT"));
  // The days played follow in brackets: 12 days give the date and then (12).
  textFirstGame->SetText(platform::Format("{0}({1})", firstDay, record.DaysHavePlay()));
  textLoginDays->SetText(std::to_string(record.DaysContinuous()));
  textMaxSpeed->SetText(Util::FormatSpeed(record.maxSpeed));
  textMaxDistance->SetText(Util::FormatDistance(record.maxDistance));
  textCollectCoins->SetText(Util::FormatMoney(record.countCoin));
  textMaxCoins->SetText(Util::FormatMoney(record.maxCoin));
  textCollectFallingStone->SetText(NumberText(record.countTapFallingStone));
  textTapTimes->SetText(NumberText(record.countTapScreen));
  textWatchVideos->SetText(NumberText(record.countTapVideoShip));
  textBlackHole->SetText(NumberText(record.countTapBlackHole));
  textAllEngineLevels->SetText(std::to_string(record.CurAllEngineLevels()));
  textReturnEarth->SetText(NumberText(record.countReturnEarth));
  textColonizer->SetText(Util::FormatAmount(record.PrestigeHuman()));
  textRateReturnEarth->SetText(NumberText(record.MultiplierReturnEarth()));
}
