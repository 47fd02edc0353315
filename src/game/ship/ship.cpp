/*
 * Turns each frame's speed into distance and Coins, and moves the ship through its states. A run
 * goes from Stopped over Launching to Straight, then at each target reached to Looping or
 * AutoPassing, and back to Straight for the next leg. The frame update makes only the arrival; the
 * launch, its end and the departure come from callers. Skill modifiers are held twice, on the ship
 * and on each engine, and have to change together. The prestige methods at the end only compute
 * what a return would bring.
 */
#include "game/ship/ship.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "clan/clan_system.h"
#include "data/config.h"
#include "data/global.h"
#include "framework/notification_center.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/save_fields.h"
#include "game/statistic.h"
#include "online/account_system.h"
#include "services/analytics/vx_analytics.h"
#include "services/operate_log/operate_log_manager.h"

namespace {

/// Arrivals at every so many targets are logged and uploaded.
constexpr int kCheckpointInterval = 10;
constexpr double kSecondsBeforeDebugTarget = 5;

double BaseSpeed() {
  return Global::SHIP_INIT_SPEED * Game::statistic->MultiplierReturnEarth() * Game::clanSys->Multiplier();
}

// Engines at level 0 are left out. The member pointer picks the speed with or without skills, so
// both totals count the same engines.
double SumOverInstalled(const std::vector<std::shared_ptr<MDEngine>>& engines, double (MDEngine::*speed)() const) {
  double sum = 0;
  for (const auto& engine : engines) {
    if (engine->level > 0) sum += (*engine.*speed)();
  }
  return sum;
}

}  // namespace

Ship::Ship() : SyncedSection(Config::KEY_D_SHIP) {}

// The speed is read once, so the movement, the Coins and the statistics of a frame agree. Circling
// or passing pays for distance that is never added to the position.
void Ship::OnUpdate(float d) {
  const double speed = CalcTotalSpeed();
  switch (status) {
    case State::Stopped:
    case State::Launching:
      break;
    case State::Straight:
      FlyStraight(speed * d);
      break;
    case State::Looping:
    case State::AutoPassing:
      Game::player->AddCurrency(Currency::SC, CalcMoneyInPlanet(speed * d), LogSource::DEBUG);
      break;
  }
  Game::statistic->OnDistanceChanged(totalDistance);
  Game::statistic->OnSpeedChanged(speed);
}

void Ship::FlyStraight(double step) {
  // With the ship at 95, the target at 100 and a step of 8, only 5 are flown and paid; the other 3
  // lapse. A ship already past its target flies 0 instead of a negative distance.
  const double left = currentTarget->distance - distance;
  const bool arrives = !currentTarget->IsEndless() && step >= left;
  const double flown = arrives ? std::max(left, 0.0) : step;
  Advance(flown);
  // The sum could round to just short of the target.
  if (arrives) distance = currentTarget->distance;

  // Paid before the arrival check, which may upload all data, so that the upload starts with these
  // Coins credited.
  Game::player->AddCurrency(Currency::SC, CalcMoneyByDistance(flown), LogSource::DEBUG);
  CheckArriveTarget();
}

void Ship::Advance(double dist) {
  if (status != State::Straight) return;
  totalDistance = Bounded(totalDistance + dist);
  distance = Bounded(distance + dist);
}

void Ship::Launch() {
  if (status != State::Stopped) return;
  status = State::Launching;
  Game::player->isNewGame = false;
}

void Ship::LaunchComplete() {
  if (status != State::Launching) return;
  status = State::Straight;
  NotificationCenter::PostEvent(Notify_ShipLaunchComplete, this);
  if (Game::statistic->countReturnEarth < 1) VXAnalytics::ProgressionPlanet(GAProgressionStatus::Start, 1);
}

// Call it only for a flying ship: it doesn't look at the status, and while the ship circles the
// distance still equals the target's, so the arrival would be posted and counted again.
bool Ship::CheckArriveTarget() {
  if (currentTarget->IsEndless() || distance < currentTarget->distance) return false;
  // The overshoot must leave the total before the distance is overwritten: at 103 with the target
  // at 100, both lose 3.
  totalDistance -= distance - currentTarget->distance;
  distance = currentTarget->distance;

  // Kept before the event is posted, because an observer may send the ship on and so change the
  // current target. The status is set first too, so observers read the new one.
  const int arrivedID = currentTarget->id;
  const SDPlanet* planet = Game::planetDataManager.GetPlanetByTarget(currentTarget);
  const bool needsExploring = Game::planetSys->JudgeNeedExplore(planet);
  status = needsExploring ? State::Looping : State::AutoPassing;
  NotificationCenter::PostEvent(Notify_ShipEnterPlanet, this);

  if (needsExploring || (planet && planet->id % kCheckpointInterval == 0)) {
    OperateLogManager::Instance().LogArrivedPlanet(arrivedID);
  }
  Game::statistic->ArrivedPlanet(arrivedID);
  if (arrivedID % kCheckpointInterval == 0) AccountSystem::UploadAllData();
  return true;
}

std::vector<const SDAlien*> Ship::ExploreCurPlanet() {
  if (currentTarget->IsEndless()) return {};
  haveExploreCurPlanet = true;
  const SDPlanet* planet = Game::planetDataManager.GetPlanetByTarget(currentTarget);
  if (!planet) return {};

  // Target ids are compared: with the last one at 12, a habitable planet at 15 counts and one at
  // 10 doesn't. The last one outlives a return to Earth; SetupRelationship counts the planets up
  // to it again.
  if (planet->live > 0 && (!lastCanLiveTarget || lastCanLiveTarget->id < planet->distanceID)) {
    lastCanLiveTarget = currentTarget;
    CountHabitablePlanet(*planet);
  }
  const SDLoot* loot = planet->Loot();
  return loot ? loot->LootAliens() : std::vector<const SDAlien*>();
}

void Ship::CountHabitablePlanet(const SDPlanet& planet) {
  modifyHumanMultiplier.SetModifier("Planet" + std::to_string(planet.id), planet.live);
}

void Ship::ShipBeginLeavePlanet() { NotificationCenter::PostEvent(Notify_ShipLeavePlanet, this); }

// The distance stays as it is, since the new leg begins where the last target lies. The explored
// mark is cleared for the next stop.
void Ship::AheadToNextTarget() {
  currentTarget = Game::targetDataManager.GetNextTarget(currentTarget);
  status = State::Straight;
  haveExploreCurPlanet = false;
  Game::statistic->PassPlanet();
}

bool Ship::IsRealLooping() const { return Game::ship->status == State::Looping; }

// Near Earth the start is held at 0: at speed 100, a target at 300 would otherwise put the ship at
// -200. The status isn't touched.
void Ship::DebugGoPlanet(int id) {
  const SDTarget* target = Game::targetDataManager.GetObjectByID(id);
  if (!target) return;
  currentTarget = target;
  distance = std::max(0.0, target->distance - CalcDistance(kSecondsBeforeDebugTarget));
}

// The skill multiplier is applied to the base speed only, because the engines' sum already
// contains it through their own modifiers. Taps are added unmultiplied: base 10 doubled, engines
// 50 and taps 5 give 75.
double Ship::CalcTotalSpeed() const {
  return Bounded(BaseSpeed() * modifySkillMultiplier + CalcEnginesSpeed() + CalcSkillTapSpeed());
}

double Ship::CalcSpeedWithoutSkill() const { return Bounded(BaseSpeed() + CalcEnginesSpeedWithoutSkill()); }

double Ship::CalcEnginesSpeed() const { return SumOverInstalled(engines, &MDEngine::Speed); }

double Ship::CalcEnginesSpeedWithoutSkill() const { return SumOverInstalled(engines, &MDEngine::SpeedWithoutSkill); }

// The start value is 0.0 because an integer 0 would cut off the fraction at every addition.
double Ship::CalcSkillTapSpeed() const { return std::accumulate(_tapSpeed.begin(), _tapSpeed.end(), 0.0); }

// The queue may be empty here, as a new run clears it while taps can still be unfinished.
void Ship::FinishOneTap() {
  if (!_tapSpeed.empty()) _tapSpeed.pop_front();
}

// The event comes last, so that observers already read the new speed from the ship and from every
// engine.
void Ship::SetSkillModifier(const std::string& key, double value) {
  modifySkillMultiplier.SetModifier(key, value);
  for (const auto& engine : engines) engine->modifySkillBoost.SetModifier(key, value);
  NotificationCenter::PostEvent(Notify_EnginesSkillBoostChanged, key);
}

void Ship::RemoveSkillModifier(const std::string& key) {
  modifySkillMultiplier.RemoveModifier(key);
  for (const auto& engine : engines) engine->modifySkillBoost.RemoveModifier(key);
  NotificationCenter::PostEvent(Notify_EnginesSkillBoostChanged, key);
}

bool Ship::HasSkillModifier(std::string_view key) const {
  return modifySkillMultiplier.HasModifier(key) &&
         std::ranges::all_of(engines, [key](const auto& engine) { return engine->modifySkillBoost.HasModifier(key); });
}

double Ship::CalcMoneyInPlanet(double dist) const {
  return CalcMoneyByDistance(dist) * Global::PLANET_SC_RATE_MULTIPLIER;
}

double Ship::CalcMoneyInPlanetWithoutSkill(double dist) const {
  return scRate * dist * Global::PLANET_SC_RATE_MULTIPLIER;
}

std::shared_ptr<MDEngine> Ship::GetEngineByID(int id) const { return ModelWithID(engines, id); }

// Engines not yet bought count as well: levels 30, 12 and 0 give 0. Without engines the result is
// the largest int.
int Ship::CurMinEngineLevel() const {
  int lowest = std::numeric_limits<int>::max();
  for (const auto& engine : engines) lowest = std::min(lowest, engine->level);
  return lowest;
}

bool Ship::HaveCanUnlockEngine() const { return std::ranges::any_of(engines, &MDEngine::CanUnlock); }

void Ship::ApplyAllEngineBoosts() {
  for (const SDEngineBoost* milestone : Game::engineBoostDataManger.GetBoostsByLevel(CurMinEngineLevel())) {
    const std::string context = "All" + std::to_string(milestone->level);
    for (const auto& engine : engines) engine->modifyBoost.SetModifier(context, milestone->allBoost);
  }
}

// Both comparisons are strict: with a record of 40 above the prestige planet, target 41 is the
// first that allows a return.
bool Ship::CanPrestige() const {
  if (currentTarget->IsEndless()) return true;
  return currentTarget->id > Global::PRESTIGE_PLANET && currentTarget->id > Game::statistic->maxHistoryPlanetId;
}

// The current target hasn't been left yet, so the one before it decides. At the first target there
// is none, which gives 0.
double Ship::AmountOfPrestigeHuman() const {
  const SDTarget* passed = Game::targetDataManager.GetLastTarget(currentTarget);
  return passed ? passed->PrestigeHuman() : 0;
}

double Ship::MultiplierByPlanetId(int planetId) const {
  if (currentTarget->id < Global::PRESTIGE_PLANET) return 1;
  // Each further return from the same planet adds a smaller share than the one before.
  const double q = Global::PRESTIGE_MULT_Q;
  // Closed form of 1 + q + q² and so on, up to the number of earlier returns; q must not be 1.
  // With q at 0.5 and two earlier returns it is 1.75.
  const double shares = (1 - std::pow(q, Game::statistic->PrestigeCountByPlanet(planetId) + 1)) / (1 - q);
  return std::pow(Global::PRESTIGE_MULT_B, planetId - Global::PRESTIGE_PLANET) * shares + 1;
}

double Ship::MultiplerByPlanetCount(double planetCount) const {
  // Each run, the current one included, gives up its planets before the prestige planet. Were that
  // planet 11, a count of 50 after two returns would leave 50 - 10 * 3 = 20.
  const double counted = planetCount - (Global::PRESTIGE_PLANET - 1) * (Game::statistic->countReturnEarth + 1);
  // This also keeps the base of the power positive; a negative one with a fractional exponent
  // would give NaN.
  if (counted <= Global::PRESTIGE_MULT_X) return 1;
  return std::pow(counted - Global::PRESTIGE_MULT_X, Global::PRESTIGE_MULT_P) * Global::PRESTIGE_MULT_C;
}
