#include "game/ship/ad_boost_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/time.h"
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
  if (timeSinceLastCalled <= delay) timeSinceLastCalled += static_cast<float>(engine::time::Delta());
  if (timeSinceLastCalled <= delay) return;

  if (RemaindTime() > TimeSpan() || Game::player->IsVIP()) {
    // A return to Earth and a reset take the modifier off the ship without a word.
    if (!Game::ship->modifySkillMultiplier.HasModifier(KeyModiferShopAdBoost)) AddModifer();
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

void AdBoostController::ResetAdBoost() { _finishTime = kNoBoost; }

void AdBoostController::AddModifer() {
  _isBoosting = true;
  Game::ship->SetSkillModifier(KeyModiferShopAdBoost, AdBoostValue);
}

void AdBoostController::Removemodifer() {
  _isBoosting = false;
  Game::ship->RemoveSkillModifier(KeyModiferShopAdBoost);
}
