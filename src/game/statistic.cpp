/*
 * Gathers lifetime counts and records from game events and writes them to the saved game. Totals
 * grow by addition, while records go through RaiseTo and keep their highest value. Figures per id
 * live in maps that share one Counter type. After a load, SetupRelationship compares the restored
 * dates with the login time and refreshes the engine record. That step, a return to Earth and a
 * save all read Game::ship, so the ship must exist by then.
 */
#include "game/statistic.h"

#include <algorithm>
#include <string_view>

#include "data/config.h"
#include "data/global.h"
#include "data/reward_tables.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "game/ship/ship.h"
#include "game/task_system.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/number_text.h"

using platform::NumberText;

namespace {

// A NaN value fails the comparison inside std::max, so the record stays as it was.
void RaiseTo(double& record, double value) { record = std::max(record, value); }

// try_emplace adds a zero counter only for a new id; an existing one keeps its count. The map key
// and the counter's own id are set alike, because a dump writes only the latter.
Statistic::Counter& CounterOf(Statistic::Counters& counters, int id) {
  return counters.try_emplace(id, id, 0).first->second;
}

// Looks up without inserting, so asking about an unused id adds no empty counter to the save.
double CountOf(const Statistic::Counters& counters, int id) {
  const auto found = counters.find(id);
  return found == counters.end() ? 0 : found->second.count;
}

/// Leaves the counters alone unless the section has an array for them. Of a repeated id the last counts.
void ReadCounters(const Json& section, std::string_view key, Statistic::Counters& counters) {
  const Json& entries = platform::json::Member(section, key);
  if (!entries.is_array()) return;
  counters.clear();
  for (const Json& entry : entries) {
    Statistic::Counter counter;
    counter.loadJson(entry);
    counters[counter.id] = counter;
  }
}

Json DumpCounters(Statistic::Counters& counters) {
  Json entries = Json::array();
  for (auto& [id, counter] : counters) entries.push_back(counter.dumpJson());
  return entries;
}

}  // namespace

void Statistic::Counter::loadJson(const Json& json) {
  id = platform::json::GetInt(json, "id");
  ReadAmount(json, "count", count);
}

Json Statistic::Counter::dumpJson() { return {{"id", id}, {"count", NumberText(count)}}; }

Statistic::Statistic() : SyncedSection(Config::KEY_D_STATISTIC), maxSpeed(Global::ShipInitSpeed) {
  // All three dates start at one instant, so a first login is zero days from the last and adds no
  // login day.
  dateFirstGame = dateLastGame = _dateLogin = platform::clock::UtcNow().ToBinary();
}

void Statistic::TapScreen() {
  ++countTapScreen;
  Game::taskSys->UpgradeProgress(SDTask::Class::TaskTap, 1);
}

void Statistic::TapFallingStone() {
  ++countTapFallingStone;
  Game::taskSys->UpgradeProgress(SDTask::Class::TaskAsteroid, 1);
}

void Statistic::TapBlackHole() {
  ++countTapBlackHole;
  Game::taskSys->UpgradeProgress(SDTask::Class::TaskBlackHole, 1);
}

void Statistic::CheckPassPlanetAmount(int curTargetID) {
  // Heading for target 5 with no returns means 4 planets passed, and each return adds
  // PRESTIGE_PLANET more. A higher count already reached through PassPlanet stays.
  RaiseTo(_countPassPlanet, Bounded(curTargetID + Global::PRESTIGE_PLANET * countReturnEarth - 1));
}

void Statistic::ArrivedPlanet(int planetId) { RaiseTo(maxHistoryPlanetId, planetId); }

void Statistic::OnDistanceChanged(double newDis) { RaiseTo(maxDistance, newDis); }

void Statistic::OnSpeedChanged(double newSpeed) { RaiseTo(maxSpeed, newSpeed); }

void Statistic::OnCoinsChanged(double newCoins) { RaiseTo(maxCoin, newCoins); }

void Statistic::CollectCoins(double coin) { countCoin = Bounded(countCoin + coin); }

void Statistic::SkillUsed(int id) { CounterOf(dictSkillUsedCount, id).AddCount(); }

// Here the counter holds the highest level seen, not a number of upgrades: 12 followed by 8 stays
// 12.
void Statistic::EngineUpgrade(int id, double newLv) { RaiseTo(CounterOf(dictEngineMaxLevel, id).count, newLv); }

void Statistic::ReturnEarth(double human) {
  const Ship& ship = *Game::ship;
  RaiseTo(_multiplierReturnEarth, Bounded(ship.MultiplierPrestige()));
  _prestigeHuman = human;
  // `human` holds earlier returns too, so the total takes only this run's share.
  _totalPrestigeHuman += ship.AmountOfPrestigeHuman();
  ++countReturnEarth;
  // The target is the planet ahead, so a return while heading for 21 counts for planet 20.
  CounterOf(dictPlanetPrestigeCount, ship.currentTarget->id - 1).AddCount();
}

int64_t Statistic::CurAllEngineLevels() const {
  int64_t levels = 0;
  for (const auto& engine : Game::ship->engines) levels += engine->level;
  return levels;
}

// Not const, because asking also updates the record: with 120 stored, engines that now add up to
// 90 give 120, and at 130 it stores and gives 130.
double Statistic::MaxAllEngineLevels() {
  RaiseTo(_maxAllEngineLevels, static_cast<double>(CurAllEngineLevels()));
  return _maxAllEngineLevels;
}

double Statistic::CountSkillUsed() const {
  double uses = 0;
  for (const auto& [id, counter] : dictSkillUsedCount) uses += counter.count;
  return uses;
}

double Statistic::SkillUsedCount(int id) const { return CountOf(dictSkillUsedCount, id); }

double Statistic::PrestigeCountByPlanet(int planetId) const { return CountOf(dictPlanetPrestigeCount, planetId); }

int64_t Statistic::DaysHavePlay() const {
  return (platform::clock::UtcNow() - DateTime::FromBinary(dateFirstGame)).Days();
}

void Statistic::SetupRelationship() {
  LogPlayTime();
  _maxAllEngineLevels = MaxAllEngineLevels();
}

void Statistic::ReturnGameFromPause() {
  // Must come before LogPlayTime, which measures the days up to this moment.
  _dateLogin = platform::clock::UtcNow().ToBinary();
  LogPlayTime();
}

void Statistic::LogPlayTime() {
  const DateTime last = DateTime::FromBinary(dateLastGame);
  // Compares calendar dates, not elapsed hours: logins at 23:50 and at 00:10 the next day are one
  // day apart. One day extends the streak, a gap of three resets it to 0 but still adds one login
  // day, and the same or an earlier date changes neither.
  const int daysBetween = (DateTime::FromBinary(_dateLogin).Date() - last.Date()).Days();
  if (daysBetween == 1) ++_daysHaveContinues;
  if (daysBetween > 1) _daysHaveContinues = 0;
  if (daysBetween > 0) ++_daysHaveLogin;

  realPlayTime += (platform::clock::UtcNow() - last).TotalSeconds();
  // Moving the date on keeps a second call for the same login from adding another login day.
  dateLastGame = _dateLogin;
}

void Statistic::loadJson(const Json& json) {
  using namespace platform::json;
  if (!json.is_object()) return;

  // The keys must match those in dumpJson, and several differ from their fields, such as
  // "colonizer" for _prestigeHuman.
  ReadAmount(json, "realPlayTime", realPlayTime);
  ReadAmount(json, "consumeHC", consumeHC);
  ReadAmount(json, "countShare", countShare);
  dateFirstGame = GetInt64(json, "dateFirstGame", dateFirstGame);
  dateLastGame = GetInt64(json, "dateLastGame", dateLastGame);
  _daysHaveContinues = std::clamp<int64_t>(GetInt64(json, "daysHaveContinues", _daysHaveContinues), 0, kMaxCount);
  ReadAmount(json, "daysHaveLogin", _daysHaveLogin);
  ReadAmount(json, "maxDistance", maxDistance);
  ReadAmount(json, "maxSpeed", maxSpeed);
  ReadAmount(json, "countCoin", countCoin);
  ReadAmount(json, "maxCoin", maxCoin);
  ReadAmount(json, "countTapScreen", countTapScreen);
  ReadAmount(json, "countTapFallingStone", countTapFallingStone);
  ReadAmount(json, "countTapVideoShip", countTapVideoShip);
  ReadAmount(json, "countTapBlackHole", countTapBlackHole);
  ReadAmount(json, "countReturnEarth", countReturnEarth);
  ReadAmount(json, "countPassPlanet", _countPassPlanet);
  ReadAmount(json, "colonizer", _prestigeHuman);
  // A save without the total falls back on the running score, so that score must be read first: a
  // colonizer of 500 alone gives a total of 500.
  _totalPrestigeHuman = Bounded(GetDouble(json, "totalColonizer", _prestigeHuman));
  ReadAmount(json, "rateReturnEarth", _multiplierReturnEarth);
  // Every speed is a multiple of it, so a damaged value of 0 would strand the ship for good.
  RaiseTo(_multiplierReturnEarth, 1);
  ReadAmount(json, "countHistoryResearch", countResearchUpgrade);
  ReadAmount(json, "maxHistoryPlanetId", maxHistoryPlanetId);
  ReadCounters(json, "dictPlanetPrestigeCount", dictPlanetPrestigeCount);
  ReadAmount(json, "countEngineUpgrade", countEnginesUpgrade);
  ReadAmount(json, "maxAllEngineLevels", _maxAllEngineLevels);
  ReadCounters(json, "dictEngineMaxLevel", dictEngineMaxLevel);
  ReadCounters(json, "dictSkillUsedCount", dictSkillUsedCount);
}

// Writes the login time as dateLastGame, so that the next start measures its days from this login.
// The engine record is brought up to date on the way out.
Json Statistic::dumpJson() {
  return {
      {"realPlayTime", NumberText(realPlayTime)},
      {"consumeHC", NumberText(consumeHC)},
      {"countShare", NumberText(countShare)},
      {"dateFirstGame", dateFirstGame},
      {"dateLastGame", _dateLogin},
      {"daysHaveContinues", _daysHaveContinues},
      {"daysHaveLogin", NumberText(_daysHaveLogin)},
      {"maxDistance", NumberText(maxDistance)},
      {"maxSpeed", NumberText(maxSpeed)},
      {"countCoin", NumberText(countCoin)},
      {"maxCoin", NumberText(maxCoin)},
      {"countTapScreen", NumberText(countTapScreen)},
      {"countTapFallingStone", NumberText(countTapFallingStone)},
      {"countTapVideoShip", NumberText(countTapVideoShip)},
      {"countTapBlackHole", NumberText(countTapBlackHole)},
      {"countReturnEarth", NumberText(countReturnEarth)},
      {"countPassPlanet", NumberText(_countPassPlanet)},
      {"colonizer", NumberText(_prestigeHuman)},
      {"totalColonizer", NumberText(_totalPrestigeHuman)},
      {"rateReturnEarth", NumberText(_multiplierReturnEarth)},
      {"countHistoryResearch", NumberText(countResearchUpgrade)},
      {"maxHistoryPlanetId", NumberText(maxHistoryPlanetId)},
      {"dictPlanetPrestigeCount", DumpCounters(dictPlanetPrestigeCount)},
      {"countEngineUpgrade", NumberText(countEnginesUpgrade)},
      {"maxAllEngineLevels", NumberText(MaxAllEngineLevels())},
      {"dictEngineMaxLevel", DumpCounters(dictEngineMaxLevel)},
      {"dictSkillUsedCount", DumpCounters(dictSkillUsedCount)},
  };
}
