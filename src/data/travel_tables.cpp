/*
 * Loads the tables of the journey, among them engines, level milestones, targets, planets and
 * loot, and answers lookups on them. Several lookups take the first or last matching row, so they
 * depend on the order of the table. A planet keeps the ids of its target and loot and looks the
 * loot up on request, whereas a loot row has its alien ids turned into pointers during loading.
 * Past the last target, endless records made on demand take over, so moving forward never yields
 * null.
 */
#include "data/travel_tables.h"

#include "data/static_tables.h"
#include "engine/prefab.h"
#include "framework/l10n.h"
#include "framework/random.h"
#include "platform/text.h"

using Tarnwell::CSVRow;
using Tarnwell::L10N;

namespace {

constexpr int kEngineColumns = 12;

double Threshold(const SDUnit& unit, SDUnit::Type type) {
  if (type == SDUnit::Type::Length) return unit.lengthValue;
  return type == SDUnit::Type::Currency ? unit.currencyValue : unit.speedValue;
}

/// Refuses at load time a draw that would fail in the middle of play.
void CheckDrawFits(const CSVRow& dict, std::string_view column, int count, const std::vector<const SDAlien*>& pool) {
  // A count of 0 fits even an empty pool, while 3 from a pool of 2 is refused. std::cmp_less_equal
  // compares the signed count with the unsigned size by value.
  if (count >= 0 && std::cmp_less_equal(count, pool.size())) return;
  dict.Fail(column, fmt::format("{} aliens cannot be drawn from a pool of {}", count, pool.size()));
}

}  // namespace

void SDEngine::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  name = dict.Text("name");
  speed = dict.Real("speed");
  speedInc = dict.Real("speed_inc");
  baseCost = dict.Real("cost_base");
  costInc = dict.Real("cost_inc");
}

std::string SDEngine::Name() const { return L10N::T(name); }

void SDEngineBoost::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  level = dict.Int("level");
  // The column number is the engine id, so e1 to e12 fill keys 1 to 12. An engine with a higher id
  // gets the neutral factor 1 from BoostByID until kEngineColumns is raised.
  for (int engineId = 1; engineId <= kEngineColumns; ++engineId) {
    dictBoost[engineId] = dict.Real(fmt::format("e{}", engineId));
  }
  allBoost = dict.Real("all_boost");
  tapBoost = dict.Real("tap");
}

double SDEngineBoost::BoostByID(int engineId) const {
  const auto found = dictBoost.find(engineId);
  return found == dictBoost.end() ? 1 : found->second;
}

const SDEngineBoost* SDEngineBoostDataManager::NextBoostByLevel(int lv) const {
  // Strictly above: with milestones at 10, 25 and 50, level 25 gives 50, and level 50 gives null.
  return First([lv](const SDEngineBoost& boost) { return boost.level > lv; });
}

const SDEngineBoost* SDEngineBoostDataManager::LastBoostByBoost(const SDEngineBoost* cur) const {
  return GetObjectByID(cur->id - 1);
}

std::vector<const SDEngineBoost*> SDEngineBoostDataManager::GetBoostsByLevel(int lv) const {
  return All([lv](const SDEngineBoost& boost) { return boost.level <= lv; });
}

std::vector<const SDEngineBoost*> SDEngineBoostDataManager::GetBoostsBetweenLevel(int startLv, int endLv) const {
  // The lower bound is left out so that successive upgrades count a milestone once: with 10, 25
  // and 50, going from 10 to 25 gives 25, and from 25 to 50 gives 50.
  return All([=](const SDEngineBoost& boost) { return startLv < boost.level && boost.level <= endLv; });
}

void SDTarget::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  distance = dict.Real("distance");
  sc = dict.Real("sc");
  hc = dict.Real("hc");
  baseHuman = dict.Real("base_human");
  addHuman = dict.Real("add_human");
}

const SDTarget* SDTargetDataManager::GetTargetByDistance(double d) const {
  const SDTarget* target = First([d](const SDTarget& row) { return row.distance >= d; });
  // With targets at 100 and 300, a distance of 100 gives the first, 101 the second and 301 an
  // endless one. Its id follows the last row's, so ids go on counting without a gap.
  return target ? target : Endless(objects.empty() ? 0 : LastRow()->id + 1);
}

const SDTarget* SDTargetDataManager::GetNextTarget(const SDTarget* current) const {
  const SDTarget* next = GetObjectByID(current->id + 1);
  return next ? next : Endless(current->id + 1);
}

const SDTarget* SDTargetDataManager::GetLastTarget(const SDTarget* current) const {
  return GetObjectByID(current->id - 1);
}

double SDTargetDataManager::DistanceBetweenLast(const SDTarget* target) const {
  const SDTarget* last = GetLastTarget(target);
  // The first target has none before it and is measured from 0: targets at 100 and 300 give 100
  // and 200.
  return target->distance - (last ? last->distance : 0);
}

double SDTargetDataManager::DistanceBetweenNext(const SDTarget* target) const {
  return GetNextTarget(target)->distance - target->distance;
}

const SDTarget* SDTargetDataManager::Endless(int id) const {
  // A record is made only the first time its id is asked for. A std::map does not move its
  // elements as it grows, so pointers handed out earlier stay valid.
  SDTarget& target = endless_.try_emplace(id, true).first->second;
  target.id = id;
  return &target;
}

void SDUnit::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  lengthUnit = dict.Text("length_unit");
  lengthValue = dict.Real("length_value");
  currencyUnit = dict.Text("sc_unit");
  currencyValue = dict.Real("sc_value");
  speedUnit = dict.Text("speed_unit");
  speedValue = dict.Real("speed_value");
}

const SDUnit* SDUnitDataManager::GetUnit(SDUnit::Type type, double value) const {
  // Static because callers receive a pointer to it, which must outlive the call.
  static const SDUnit kDefault;
  // Needs thresholds that ascend: with 1, 1000 and 1000000, a value of 2500 gives the row of 1000.
  const SDUnit* unit = Last([=](const SDUnit& row) { return Threshold(row, type) <= value; });
  return unit ? unit : &kDefault;
}

void SDPlanet::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  distanceID = dict.Int("distance");
  name = dict.Text("name");
  desc = dict.Text("desc");
  lootID = dict.Int("loot");
  maxExplore = dict.Int("max_explore");
  prefabName = dict.Text("prefab");
  live = dict.Int("live");
}

std::string SDPlanet::Name() const { return L10N::T(name); }

std::string SDPlanet::Desc() const { return L10N::T(desc); }

engine::Prefab SDPlanet::LoadPlanetPrefab() const {
  const engine::Prefab own = engine::LoadPrefab(fmt::format("{}_{}", Default_FilePath, prefabName));
  return own ? own : engine::LoadPrefab(Default_FilePath);
}

// Looks in the set in play, even when the planet itself belongs to a set being tried out.
const SDLoot* SDPlanet::Loot() const { return StaticTables::Current().lootDataManager.GetObjectByID(lootID); }

const SDPlanet* SDPlanetDataManager::GetPlanetByTarget(const SDTarget* target) const {
  const auto planets = All([target](const SDPlanet& planet) { return planet.distanceID == target->id; });
  if (planets.empty()) return nullptr;
  // A lone planet must not use up the shared generator: this is asked every frame.
  return planets.size() == 1 ? planets.front() : planets[Tarnwell::Random::Index(planets.size())];
}

std::vector<const SDPlanet*> SDPlanetDataManager::GetCanLivePlanetsBeforeTarget(const SDTarget* target) const {
  const SDPlanet* limit = GetPlanetByTarget(target);
  if (!limit) return {};
  // "Before" is judged by planet id, not by distance, so planet ids must rise along the journey.
  return All([limit](const SDPlanet& planet) { return planet.id <= limit->id && planet.live > 0; });
}

const SDPlanet* SDPlanetDataManager::FirstCanLivePlanet() const {
  return First([](const SDPlanet& planet) { return planet.live > 0; });
}

void SDSpaceObject::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  objClass = dict.Text("class");
  offset = dict.Real("offset");
  interval = dict.Single("interval");
  duration = dict.Single("duration");
  value = dict.Real("value");
}

const SDSpaceObject* SDSpaceObjectDataManager::GetSpaceObjectByClass(std::string_view strClass) const {
  // The capture converts the argument to upper case once, not again for each row.
  return First([wanted = platform::ToUpper(strClass)](const SDSpaceObject& row) { return row.objClass == wanted; });
}

// Reads the counts only. The alien lists need the alien table, which the manager holds, so Link
// fills them.
void SDLoot::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  lootAmountPool1 = dict.IntOr("count1", 0);
  lootAmountPool2 = dict.IntOr("count2", 0);
  lootAmountPool3 = dict.IntOr("count3", 0);
}

std::vector<const SDAlien*> SDLoot::LootAliens() const {
  // A copy, so the draws do not add to the record. The certain aliens come first, then those of
  // pools 1 to 3; an alien listed in more than one place can appear more than once.
  std::vector<const SDAlien*> aliens = listMust;
  const auto draw = [&aliens](const std::vector<const SDAlien*>& pool, int count) {
    for (const SDAlien* alien : Tarnwell::Random::randomeElementsFrom(pool, count)) aliens.push_back(alien);
  };
  draw(listPool1, lootAmountPool1);
  draw(listPool2, lootAmountPool2);
  draw(listPool3, lootAmountPool3);
  return aliens;
}

size_t SDLoot::AlienCount() const {
  // One certain alien and counts of 2, 1 and 0 give 4. The cast relies on Link having refused
  // negative counts.
  return listMust.size() + static_cast<size_t>(lootAmountPool1 + lootAmountPool2 + lootAmountPool3);
}

// Expects the counts to have been read already. The lists are resolved before the checks, since
// these compare each count with the size of its pool.
void SDLootDataManager::Link(SDLoot& loot, const CSVRow& dict) const {
  loot.listMust = ResolveIds(dict, "must", aliens_);
  loot.listPool1 = ResolveIds(dict, "pool1", aliens_);
  loot.listPool2 = ResolveIds(dict, "pool2", aliens_);
  loot.listPool3 = ResolveIds(dict, "pool3", aliens_);
  CheckDrawFits(dict, "count1", loot.lootAmountPool1, loot.listPool1);
  CheckDrawFits(dict, "count2", loot.lootAmountPool2, loot.listPool2);
  CheckDrawFits(dict, "count3", loot.lootAmountPool3, loot.listPool3);
}
