// The ship's travel that is reckoned at once rather than flown frame by frame.

#include <algorithm>
#include <array>
#include <limits>

#include "game/amount.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/ship/ad_boost_controller.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/clock.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/speed_skills.h"

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// A span of time at one multiple of the plain speed.
struct Stretch {
  double seconds = 0;
  double factor = 1;
};

/// The time from the last save on: with both boosts, with the longer one alone, and with none.
std::array<Stretch, 3> StretchesAfterLastSave() {
  const auto* adBoost = AdBoostController::instance();
  const auto* shopBoost =
      dynamic_cast<GOSkillSpeedBoost*>(Game::goSkillRunner->GetSkillByKey(GOSkillSpeedBoost::kShopSkillKey));
  if (!adBoost || !shopBoost) return {Stretch{}, Stretch{}, Stretch{kForever}};

  const DateTime lastSave = DateTime::FromBinary(Game::player->dateLastSave);
  const auto until = [lastSave](DateTime end) { return std::max((end - lastSave).TotalSeconds(), 0.0); };
  const Stretch ad{until(adBoost->BoostFinishTime()), AdBoostController::AdBoostValue};
  const Stretch shop{until(shopBoost->ReadyDateTime()), shopBoost->Boost()};

  const Stretch both{std::min(ad.seconds, shop.seconds), ad.factor * shop.factor};
  const Stretch& longer = ad.seconds > shop.seconds ? ad : shop;
  return {both, Stretch{longer.seconds - both.seconds, longer.factor}, Stretch{kForever}};
}

/// The target of the next planet that needs exploring, from `from` on; null when there is none.
const SDTarget* NextStop(const SDTarget* from) {
  const SDPlanet* planet = Game::planetSys->FirstNeedExplorePlanetFrom(from);
  return planet ? Game::targetDataManager.GetObjectByID(planet->distanceID) : nullptr;
}

/// Where a flight ends, and how much of it is flown rather than circled there.
struct Flight {
  const SDTarget* target;
  double end;
  double flown;
};

/// A flight that goes no further than `limit`, if there is one.
Flight PlanFlight(const Ship& ship, double dist, const SDTarget* limit) {
  if (limit && ship.distance + dist >= limit->distance) {
    return {limit, limit->distance, std::max(limit->distance - ship.distance, 0.0)};
  }
  const double end = Bounded(ship.distance + dist);
  const SDTarget* reached = Game::targetDataManager.GetTargetByDistance(end);
  // A ship that has only just left a planet still lies at that planet's distance.
  return {reached->id > ship.currentTarget->id ? reached : ship.currentTarget, end, dist};
}

double CoinsFor(const Ship& ship, double flown, double circled) {
  return Bounded((ship.scRate * flown + ship.CalcMoneyInPlanetWithoutSkill(circled)) * ship.modifyOfflineSCRate);
}

}  // namespace

double Ship::CalcDistanceWithShopBoost(double seconds) const {
  double plainSeconds = 0;
  for (const Stretch& stretch : StretchesAfterLastSave()) {
    const double spent = std::min(stretch.seconds, seconds);
    if (spent > 0) plainSeconds += spent * stretch.factor;
    seconds -= spent;
  }
  return Bounded(CalcSpeedWithoutSkill() * plainSeconds);
}

double Ship::AddOfflineIncome(double dist) {
  if (status == State::Looping || status == State::AutoPassing) return CoinsFor(*this, 0, dist);
  if (status != State::Straight) return 0;

  const Flight flight = PlanFlight(*this, dist, NextStop(currentTarget));
  Game::statistic->PassNPlanetWhenOffline(flight.target->id - currentTarget->id);
  totalDistance = Bounded(totalDistance + flight.flown);
  distance = flight.end;
  currentTarget = flight.target;
  return CoinsFor(*this, flight.flown, dist - flight.flown);
}

double Ship::CalcOfflineIncome(double dist) const {
  const SDTarget* limit = NextStop(currentTarget);
  // A ship that is not under way is paid as if it flew only when that would not take it to the next stop.
  const bool fallsShort = limit && distance + dist < limit->distance;
  if (status != State::Straight && !fallsShort && !currentTarget->IsEndless()) limit = currentTarget;

  const Flight flight = PlanFlight(*this, dist, limit);
  return CoinsFor(*this, flight.flown, dist - flight.flown);
}

void Ship::AddIncomeBySkillTimeShift(double seconds) {
  const double dist = Bounded(CalcDistanceWithoutSkill(seconds) * modifyOfflineSpeed);
  const double coins = CalcOfflineIncome(dist);
  AddOfflineIncome(dist);
  Game::player->AddPurchased(Currency::SC, coins, LogSource::DEBUG);
  // The distance jumped goes with the Coins.
  SyncDataToServer();
}

DateTime Ship::DateArriveNextNeedExplorePlanet() const {
  const SDTarget* stop = NextStop(currentTarget);
  const double speed = CalcSpeedWithoutSkill();
  if (!stop || speed == 0) return DateTime::MaxValue();

  double plainSecondsLeft = (stop->distance - distance) / speed;
  double seconds = 0;
  for (const Stretch& stretch : StretchesAfterLastSave()) {
    if (!(plainSecondsLeft > 0)) break;
    const double spent = std::min(stretch.seconds, plainSecondsLeft / stretch.factor);
    seconds += spent;
    plainSecondsLeft -= spent * stretch.factor;
  }
  return platform::clock::UtcNow().AddSeconds(seconds);
}
