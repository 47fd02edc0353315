/*
 * Loads the coin count from a JSON text in the preferences at the start, and writes it back when
 * Save is called.
 */
#include "framework/player.h"

#include "platform/json.h"
#include "platform/preferences.h"

namespace Tarnwell {

void Player::OnBegin() {
  const auto record = platform::json::Parse(platform::preferences::GetString(KeyPlayer));
  // Without a record that parses, coins keeps its present value.
  if (record) coins = platform::json::GetInt(*record, "coins", coins);
}

std::string Player::ToJson() const { return platform::json::Print({{"coins", coins}}); }

void Player::Save() const { platform::preferences::SetString(KeyPlayer, ToJson()); }

}  // namespace Tarnwell
