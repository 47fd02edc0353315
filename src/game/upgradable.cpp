/*
 * Prices and buys levels whose cost grows geometrically. CountLevel turns the player's bulk choice
 * into a number of levels, and Cost, CanUpgrade and Upgrade all work from that number.
 */
#include "game/upgradable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/amount.h"
#include "game/game.h"
#include "game/md_station.h"
#include "game/player.h"
#include "platform/json.h"
#include "platform/number_text.h"

double Upgradable::SingleCost() const { return base_cost * std::pow(cost_inc, level) * modifyCost; }

// Sums a geometric series: at a single cost of 10 and a factor of 2, three levels cost 10 + 20 +
// 40, which is 10 * (8 - 1) / (2 - 1) = 70.
double Upgradable::BulkCost(int count) const {
  if (count < 2) return SingleCost();
  return SingleCost() * (std::pow(cost_inc, count) - 1) / (cost_inc - 1);
}

double Upgradable::Cost() const { return BulkCost(CountLevel()); }

int Upgradable::CountLevel() const {
  if (level == 0 || !canMultiUpgrade) return 1;
  switch (isSkill ? Game::player->curSkillUpgradeLevel : Game::player->curUpgradeLevel) {
    case Level::X1:
      return 1;
    case Level::X5:
      return 5;
    case Level::X10:
      return 10;
    case Level::X100:
      return 100;
    case Level::XMax:
      return MaxLevelCanUpgrade();
    case Level::XNext:
      return LevelsToNext();
  }
  return 1;
}

int Upgradable::MaxLevelCanUpgrade() const {
  const auto affordable = [this](int count) { return Game::player->Afford(CosumeCurrency(), BulkCost(count)); };
  // Gives 1 even when the balance is too small, so that Cost still has a price to name; the
  // payment is then what fails.
  if (!affordable(1)) return 1;

  const double balance = Game::player->Balance(CosumeCurrency());
  // Solves BulkCost for the count: with a single cost of 10 and a factor of 2, a balance of 70
  // gives log 8 / log 2 = 3.
  const double estimate = std::log(balance * (cost_inc - 1) / SingleCost() + 1) / std::log(cost_inc);
  const int count = std::clamp(platform::ToInt(estimate), 1, kMaxCount);

  // The logarithm can round to either side of a price that the balance just meets.
  for (int candidate : {count + 1, count, count - 1}) {
    if (candidate >= 1 && affordable(candidate)) return candidate;
  }
  return 1;
}

bool Upgradable::CanUpgrade() const { return Game::player->Afford(CosumeCurrency(), Cost()); }

bool Upgradable::Upgrade() {
  // Taken before paying, because under XMax the count depends on the balance, which the payment
  // lowers.
  const int count = CountLevel();
  if (!Game::player->Cost(CosumeCurrency(), Cost(), LogSource::DEBUG)) return false;
  level = BoundedCount(level + count);
  return true;
}

void Upgradable::loadJson(const Json& json) { level = BoundedCount(platform::json::GetInt(json, "level", level)); }

Json Upgradable::dumpJson() { return {{"id", id()}, {"level", level}}; }

void MDStation::loadJson(const Json& /*json*/) { throw std::logic_error("Loading a station is not implemented"); }

Json MDStation::dumpJson() { throw std::logic_error("Saving a station is not implemented"); }
