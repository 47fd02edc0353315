/*
 * Shows a reward that is already in the balance. ShowFlyingCurrency sets the Gem label back to the
 * old balance, launches the coins and requests the counter, which stays out while at least one
 * request is open.
 */
#include "ui/currency/currency_display.h"

#include <algorithm>

#include "game/game.h"
#include "game/player.h"
#include "game/ship/voyage.h"
#include "ui/currency/currency_labels.h"
#include "ui/currency/flying_currency.h"

namespace {

constexpr float kCounterSeconds = 3;

}  // namespace

void CurrencyDisplay::ShowFlyingCurrency(Currency currency, double totalAmount, engine::Vec2 spawnPosition, int maxNum,
                                         float speed) {
  CurrencyDisplay* display = instance();
  if (!display || (currency == Currency::SC && !voyage::IsUnderWay())) return;

  // The balance already holds the reward: with 150 Gems after a reward of 50, the label starts at
  // 100 and the landing coins bring it back to 150.
  if (currency == Currency::HC) display->textHC->SetTotalAmount(Game::player->HC() - std::max(totalAmount, 0.0));
  if (spawnPosition == engine::Vec2(0, 0)) spawnPosition = display->node().WorldPosition();
  if (!(totalAmount > 0)) return;

  display->LaunchCoins(currency, totalAmount, spawnPosition, maxNum, speed);
  Show(currency, kCounterSeconds);
}

void CurrencyDisplay::LaunchCoins(Currency currency, double totalAmount, engine::Vec2 from, int maxNum, float speed) {
  // The window may have changed its shape since the last reward.
  LocateTargets();
  const bool gems = currency == Currency::HC;
  const engine::Vec2 target = gems ? HCTargetPos : SCTargetPos;
  // The -1 makes FlyingCurrency::Init pick a random duration.
  const float duration = speed > 0 ? glm::distance(from, target) / speed : -1;

  // `count` may be a fraction, and the last coin takes what is left, so the coins add up to the
  // total. 50 with 20 coins gives 2.5 each; 2.5 gives coins of 1, 1 and 0.5.
  const double count = std::min<double>(totalAmount, maxNum);
  double left = totalAmount;
  for (int k = 0; k < count; ++k) {
    const double amount = k < count - 1 ? totalAmount / count : left;
    left -= amount;
    auto& coin = (gems ? prefabFlyingHC : prefabFlyingSC).Instantiate<FlyingCurrency>(node());
    coin.node().SetWorldPosition(from);
    coin.Init(currency, amount, target, duration);
  }
}

void CurrencyDisplay::LocateTargets() {
  HCTargetPos = transHC->WorldPosition();
  SCTargetPos = transSC->WorldPosition();
}

void CurrencyDisplay::Show(Currency currency, float duration) {
  CurrencyDisplay* display = instance();
  if (!display || currency != Currency::HC) return;
  display->IncrementCounter();
  if (duration > 0) display->Invoke(duration, [display] { display->DecrementCounter(); });
}

void CurrencyDisplay::Hide(bool forceHide) {
  CurrencyDisplay* display = instance();
  if (!display) return;
  // Dropping all requests first makes the call below slide the counter out.
  if (forceHide) display->counter = 0;
  display->DecrementCounter();
}

void CurrencyDisplay::IncrementCounter() {
  if (counter++ == 0) uiHC->PlayAni(AniUIHC::MoveIn);
}

void CurrencyDisplay::DecrementCounter() {
  // Stays at 0 when there is nothing to withdraw; UIHC ignores a repeated MoveOut.
  if (counter > 0) --counter;
  if (counter == 0) uiHC->PlayAni(AniUIHC::MoveOut);
}
