#include "game/ship/offline_income.h"

#include <algorithm>
#include <cmath>

#include "data/global.h"
#include "game/amount.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "game/ship/ship.h"

void OfflineIncome::CalcIncome() {
  Player& player = *Game::player;
  Ship& ship = *Game::ship;
  const DateTime now = game_clock::UtcNow();
  // The time since the stamp holds the leaps of the clock, which are so paid here, or given up by a ship that earns
  // nothing.
  game_clock::TakeLeaps();
  if (player.isNewGame || ship.status == Ship::State::Stopped) return;

  const TimeSpan away = now - DateTime::FromBinary(player.dateLastSave);
  // Less than a millisecond is no absence. No two readings of the clock are the same, so one that stands still, as the
  // game's does while the app is away on a device clock behind it, still moves on by a tick at each.
  const TimeSpan counted =
      away < TimeSpan::FromSeconds(0.001) ? TimeSpan() : std::min(away, TimeSpan::FromHours(Global::OFFLINE_MAX_TIME));
  time = counted.TotalSeconds();
  // Whole milliseconds, because no two readings of the clock are the same.
  showOfflineIncome =
      std::floor(counted.TotalMilliseconds()) > TimeSpan::FromMinutes(Global::OFFLINE_MIN_TIME).TotalMilliseconds();

  distance = ship.CalcDistanceWithShopBoost(time);
  sc = ship.AddOfflineIncome(distance);
  science = Bounded(Game::buildingSys->CalcOfflineIncome(time));
  // Another computation before the next save, as after waking the computer, must not count this absence again.
  player.AdvanceDateLastSave();

  settled_ = false;
  SettleIncome();
}

void OfflineIncome::SettleIncome() {
  if (std::exchange(settled_, true)) return;
  Game::player->AddCurrency(Currency::SC, sc, LogSource::DEBUG);
  Game::player->AddCurrency(Currency::Science, science, LogSource::DEBUG);
}
