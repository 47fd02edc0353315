#include "game/ship/ad_boost_controller.h"

#include <algorithm>
#include <cstdint>

#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "platform/preferences.h"

namespace {

/// Long ago rather than now, because an absence is boosted up to the finish time.
constexpr DateTime kNoBoost = DateTime::UnixEpoch();

}  // namespace

void AdBoostController::OnInit() {
  SceneSingleton::OnInit();
  constexpr int64_t kNeverSet = -1;
  const int64_t stored = platform::preferences::GetInt64(KeyAdBoostFinishTime, kNeverSet);
  _finishTime = stored == kNeverSet ? kNoBoost : DateTime::FromBinary(stored);
}

void AdBoostController::Update() {
  // From the first frame of a loaded game, which the boost that is on doubles as every frame after.
  if (!Game::Root().IsReady()) return;

  if (RemaindTime() > TimeSpan() || Game::player->IsVIP()) {
    // A return to Earth and a reset take the modifier off the ship and its engines without a word.
    if (!Game::ship->HasSkillModifier(KeyModiferShopAdBoost)) AddModifer();
  } else if (_isBoosting) {
    Removemodifer();
  }
}

TimeSpan AdBoostController::RemaindTime() const { return _finishTime - game_clock::UtcNow(); }

void AdBoostController::WatchAdSuccess() {
  _finishTime = std::max(_finishTime, game_clock::UtcNow()).AddHours(AddHoursPerAd);
  platform::preferences::SetInt(KeyAdBoostFinishTime, _finishTime.ToBinary());
  AddModifer();
}

void AdBoostController::AddModifer() {
  _isBoosting = true;
  Game::ship->SetSkillModifier(KeyModiferShopAdBoost, AdBoostValue);
}

void AdBoostController::Removemodifer() {
  _isBoosting = false;
  Game::ship->RemoveSkillModifier(KeyModiferShopAdBoost);
}
