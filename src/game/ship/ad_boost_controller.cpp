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
  _checkedAt = DateTime::FromBinary(platform::preferences::GetInt64(KeyAdBoostCheckedAt, kNoBoost.ToBinary()));
  FollowClock();
}

void AdBoostController::OnApplicationPause(bool paused) {
  FollowClock();
  if (paused) Store();
}

void AdBoostController::FollowClock() {
  // Until the saved game is loaded, the game's clock does not know the moment of its save.
  if (!Tarnwell::Game::instance || !Game::Root().IsReady()) return;
  const DateTime now = game_clock::UtcNow();
  if (now < _checkedAt) {
    // A clock set back, here or on the device that stored the boost, gives no more of it than was left.
    if (_finishTime > _checkedAt) _finishTime = _finishTime - (_checkedAt - now);
    _checkedAt = now;
    return Store();
  }
  _checkedAt = now;
}

void AdBoostController::Store() const {
  const platform::preferences::Transaction together;
  platform::preferences::SetInt(KeyAdBoostFinishTime, _finishTime.ToBinary());
  platform::preferences::SetInt(KeyAdBoostCheckedAt, _checkedAt.ToBinary());
}

void AdBoostController::Update() {
  FollowClock();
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
  FollowClock();
  _finishTime = std::max(_finishTime, _checkedAt).AddHours(AddHoursPerAd);
  Store();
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
