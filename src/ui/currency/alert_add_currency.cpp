/*
 * Carries a reward from its announcement to its payment. SetParameter fills static fields that a
 * dialog copies when it is constructed, so it must be called first. OnInit then notes the debt,
 * and Credit settles it.
 */
#include "ui/currency/alert_add_currency.h"

#include <utility>

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/util.h"
#include "game/unfinished_business.h"
#include "ui/currency/currency_display.h"

void AlertAddCurrency::SetParameter(Currency kind, double amount, LogSource source) {
  currency = kind;
  Amount = amount;
  logSource = source;
}

void AlertAddCurrency::OnInit() {
  Dialog::OnInit();
  owed_rewards::Note(currency_, amount_);
}

void AlertAddCurrency::OnBegin() {
  Dialog::OnBegin();
  imgIcon->sprite = currency_ == Currency::SC ? sprSC : sprHC;
  textAmount->SetText("+" + Util::FormatMoney(amount_));
}

void AlertAddCurrency::Close() {
  // A later Close finds the reward paid and skips the coins and the callback.
  if (Credit()) {
    CurrencyDisplay::ShowFlyingCurrency(currency_, amount_, imgIcon->node().WorldPosition());
    if (onActionCellect) onActionCellect();
  }
  Dialog::Close();
}

bool AlertAddCurrency::Credit() {
  // The flag is set before paying, so a nested call cannot pay again.
  if (std::exchange(credited_, true)) return false;
  owed_rewards::Pay(currency_, amount_, source_);
  return true;
}

void TipsAddCurrency::OnBegin() {
  Tips::OnBegin();
  imgIcon->sprite = currency == Currency::SC ? sprSC : sprHC;
}
