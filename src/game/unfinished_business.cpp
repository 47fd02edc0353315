/*
 * Keeps notes in the preferences about rewards and returns that are not yet part of the saved
 * game. Note adds to a debt and Pay takes it off; a return goes from Begin through Confirm to
 * Finish, which acts on its notes and drops them. Where the notes and the save must agree, one
 * transaction spans both.
 */
#include "game/unfinished_business.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "platform/preferences.h"

namespace preferences = platform::preferences;

namespace owed_rewards {
namespace {

// The enum's number is part of the key, so renumbering Currency would attach stored amounts to
// another currency.
std::string KeyOf(Currency currency) { return "Key_OwedReward" + std::to_string(static_cast<int>(currency)); }

double Owed(Currency currency) { return preferences::GetDouble(KeyOf(currency)); }

}  // namespace

void Note(Currency currency, double amount) { preferences::SetDouble(KeyOf(currency), Owed(currency) + amount); }

void Pay(Currency currency, double amount, LogSource source) {
  const preferences::Transaction together;
  // The debt stops at 0 while the player still gets the full amount: owing 30 and paying 50 leaves
  // 0.
  preferences::SetDouble(KeyOf(currency), std::max(Owed(currency) - amount, 0.0));
  Game::player->AddCurrency(currency, amount, source);
  Game::SaveData();
}

void PayLeftOvers() {
  for (const Currency currency : {Currency::HC, Currency::SC, Currency::Science}) {
    if (Owed(currency) > 0) Pay(currency, Owed(currency), LogSource::AD);
  }
}

}  // namespace owed_rewards

namespace pending_return {
namespace {

/// The unconfirmed score before the report. It grows at the moment when the colonists are counted.
constexpr const char* kKeyScoreBefore = "Key_ReturnScoreBefore";
constexpr const char* kKeyTotal = "Key_ReturnTotal";

std::optional<double> CountedTotal() {
  if (preferences::HasKey(kKeyTotal)) return preferences::GetDouble(kKeyTotal);
  // Without a confirmed total, a score that has risen since Begin shows that the colonists were
  // counted: 500 before and 650 now counts, 500 and 500 does not.
  const bool counted =
      preferences::HasKey(kKeyScoreBefore) && API::HistoyHuman() > preferences::GetDouble(kKeyScoreBefore);
  return counted ? std::optional(Game::statistic->PrestigeHuman()) : std::nullopt;
}

}  // namespace

void Begin() {
  const preferences::Transaction together;
  preferences::SetDouble(kKeyScoreBefore, API::HistoyHuman());
  // The return's reward depends on where the ship stands.
  Game::SaveData();
}

void Confirm(double total) { preferences::SetDouble(kKeyTotal, total); }

bool Finish() {
  const preferences::Transaction together;
  // Read before Forget deletes the keys that it depends on.
  const std::optional<double> total = CountedTotal();
  Forget();
  if (!total) return false;
  Game::ReturnEarth(*total);
  Game::SaveData();
  return true;
}

void Forget() {
  for (const char* key : {kKeyScoreBefore, kKeyTotal}) {
    if (preferences::HasKey(key)) preferences::DeleteKey(key);
  }
}

}  // namespace pending_return
