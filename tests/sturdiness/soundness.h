/*
 * Turns the player's live balances and a JSON tree into gtest results that name the first bad
 * number found. The balance check reads the global player, which must exist by then.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/game.h"
#include "game/player.h"
#include "platform/json.h"

inline testing::AssertionResult BalancesAreSound() {
  for (const double balance : {Game::player->SC(), Game::player->HC(), Game::player->Science()}) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(balance) || balance < 0) return testing::AssertionFailure() << "a balance is " << balance;
  }
  return testing::AssertionSuccess();
}

/// Amounts are saved as numbers or as their text.
inline testing::AssertionResult NumbersAreFinite(const Json& value, const std::string& path = "game") {
  // The path grows with each level, an array adding its index, as in "game/list/3".
  if (value.is_structured()) {
    for (const auto& [key, member] : value.items()) {
      if (auto result = NumbersAreFinite(member, path + "/" + key); !result) return result;
    }
  }
  const bool isBad = value.is_number_float() ? !std::isfinite(value.get<double>())
                                             : value == "NaN" || value == "Infinity" || value == "-Infinity";
  return isBad ? testing::AssertionFailure() << path << " is " << value : testing::AssertionSuccess();
}
