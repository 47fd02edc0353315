/*
 * Keeps a count of explorations for each planet and uses it to decide where exploring still pays.
 * Collecting at a stop gives the target's goods and raises the count, and the searches along the
 * targets compare that count with the table's limit. The counts are saved as the list `planets`.
 */
#include "game/planets/planet_system.h"

#include "data/config.h"
#include "data/progression_tables.h"
#include "data/travel_tables.h"
#include "game/aliens/alien_system.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/player.h"
#include "game/save_fields.h"
#include "game/ship/ship.h"
#include "platform/json.h"

// The table is looked up only here, so the static tables must be loaded before the saved planets
// are.
MDPlanet::MDPlanet(int id) : id_(id), _model(Game::planetDataManager.GetObjectByID(id)) {}

void MDPlanet::loadJson(const Json& json) {
  _exploreTimes = BoundedCount(platform::json::GetInt(json, "exploreTimes", _exploreTimes));
}

Json MDPlanet::dumpJson() { return {{"id", id_}, {"exploreTimes", _exploreTimes}}; }

PlanetSystem::PlanetSystem() : SyncedSection(Config::KEY_D_PLANET_SYS) {}

bool PlanetSystem::JudgeNeedExplore(const SDPlanet* planet) const {
  if (!planet) return false;
  // A planet without an entry counts as explored 0 times, and asking adds none, which keeps
  // `PlanetCount` right. With a `maxExplore` of 3, counts 0 to 2 give true and 3 gives false.
  const auto explored = ModelWithID(dictPlanetExplore, planet->id);
  return (explored ? explored->ExploreTimes() : 0) < planet->maxExplore;
}

void PlanetSystem::ExplorePlanet(const SDPlanet* planet) {
  if (!planet) return;
  auto explored = ModelWithID(dictPlanetExplore, planet->id);
  // The new entry starts at 0 and is raised to 1 below.
  if (!explored) explored = dictPlanetExplore.emplace_back(std::make_shared<MDPlanet>(planet->id));
  explored->ExloreOnce();
}

std::vector<LootData> PlanetSystem::CollectCurPlanetLoot() {
  Ship& ship = *Game::ship;
  const SDTarget* target = ship.currentTarget;
  if (target->IsEndless() || ship.haveExploreCurPlanet) return {};

  Game::player->AddCurrency(Currency::SC, target->sc, LogSource::DEBUG);
  Game::player->AddCurrency(Currency::HC, target->hc, LogSource::PL, target->id);
  std::vector<LootData> loot = {{LootType::SC, target->sc}, {LootType::HC, target->hc}};
  for (const SDAlien* alien : ship.ExploreCurPlanet()) {
    Game::alienSys->FindNewAlien(alien->id, LogSource::PL);
    loot.emplace_back(LootType::Alien, 1, alien->id);
  }
  // Comes after the goods, which do not depend on it: a target without a planet still pays, and
  // null is ignored. The limit is not checked here either.
  ExplorePlanet(Game::planetDataManager.GetPlanetByTarget(target));
  return loot;
}

const SDPlanet* PlanetSystem::LatestNeedExplorePlanet(double startDistance) const {
  return FirstNeedExplorePlanetFrom(Game::targetDataManager.GetTargetByDistance(startDistance));
}

const SDPlanet* PlanetSystem::FirstNeedExplorePlanetFrom(const SDTarget* target) const {
  // The endless target ends the search and is itself never examined.
  for (; !target->IsEndless(); target = Game::targetDataManager.GetNextTarget(target)) {
    const SDPlanet* planet = Game::planetDataManager.GetPlanetByTarget(target);
    if (JudgeNeedExplore(planet)) return planet;
  }
  return nullptr;
}

void PlanetSystem::loadJson(const Json& json) {
  // Replaces the whole list, so counts from before the load do not linger.
  dictPlanetExplore =
      LoadKnown(platform::json::Member(json, "planets"), [](int id) { return std::make_shared<MDPlanet>(id); });
}

Json PlanetSystem::dumpJson() { return {{"planets", DumpEach(dictPlanetExplore)}}; }
