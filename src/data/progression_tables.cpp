/*
 * Loads the rows for research, buildings, aliens with their effects, and market offers, and builds
 * their display texts. Rows keep text keys, and the accessors translate them on each call. An
 * alien's effects are linked to it while its table loads, whereas the engine, skill or loot that a
 * row refers to by id is looked up through StaticTables::Current() when asked for.
 */
#include "data/progression_tables.h"

#include "data/static_tables.h"
#include "framework/l10n.h"
#include "platform/number_text.h"

using Tarnwell::CSVRow;
using Tarnwell::L10N;

namespace {

// Enum casts the position of a name to SDResearch::Class, so both lists must keep the same order.
// Cells are matched against these exact spellings, RBlcakHoleValue included.
constexpr std::string_view kResearchClasses[] = {"NONE",     "REngineSpeed",    "REngineCost",        "RTapValue",
                                                 "RTapCost", "RBuildingMana",   "RBuildingCost",      "RResearchCost",
                                                 "RStoneSC", "RBlcakHoleValue", "RBlackHoleDuration", "RSkillDuration",
                                                 "RSkillCD", "ROfflineSpeed",   "ROfflineSC",         "ROfflineMana"};

// Parallel to SDAlienFunction::Class, under the same rule.
constexpr std::string_view kAlienFunctionClasses[] = {
    "NONE",         "ENGINE_SPEED", "ENGINE_SPEED_ALL", "ENGINE_COST",        "ENGINE_COST_ALL", "SKILL_CD",
    "SKILL_CD_ALL", "SKILL_VALUE",  "SKILL_DURATION",   "SKILL_DURATION_ALL", "SHIP_SC_RATE",    "SHIP_SPEED_OFFLINE"};

}  // namespace

void SDResearch::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  // The class is the one column read strictly here: an unknown one throws TableError, while a
  // missing number becomes 0.
  objClass = dict.Enum<Class>("class", kResearchClasses);
  _name = dict.Text("name");
  _desc = dict.Text("desc");
  buildingID = dict.IntOr("building", 0);
  valueBase = dict.RealOr("value_base", 0);
  valueInc = dict.RealOr("value_inc", 0);
  costBase = dict.RealOr("cost_base", 0);
  costInc = dict.RealOr("cost_inc", 0);
  _image = dict.Text("image");
}

std::string SDResearch::Name() const { return L10N::T(_name); }

std::string SDResearch::Desc() const { return L10N::T(_desc); }

bool SDResearch::IsDecrease() const {
  // A new class that lowers something has to be added here, or it will be reported as an increase.
  return objClass == Class::REngineCost || objClass == Class::RTapCost || objClass == Class::RBuildingCost ||
         objClass == Class::RResearchCost || objClass == Class::RSkillCD;
}

void SDBuilding::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  _name = dict.Text("name");
  _desc = dict.Text("desc");
  unlockPrice = dict.RealOr("unlock_price", 0);
  produce = dict.RealOr("produce", 0);
  produceInc = dict.RealOr("produce_inc", 0);
  costBase = dict.RealOr("cost_base", 0);
  costInc = dict.RealOr("cost_inc", 0);
  image = dict.Text("image");
}

std::string SDBuilding::Name() const { return L10N::T(_name); }

std::string SDBuilding::Desc() const { return L10N::T(_desc); }

void SDAlienFunction::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  objClass = dict.Enum<Class>("class", kAlienFunctionClasses);
  desc = dict.Text("description");
  // Required for each effect, even one on all engines or skills, for which ObjectName ignores it.
  objID = dict.Int("obj");
  value = dict.Real("value");
}

std::string SDAlienFunction::ObjectName() const {
  const StaticTables& tables = StaticTables::Current();
  switch (objClass) {
    case Class::ENGINE_SPEED:
    case Class::ENGINE_COST:
      return NameOfRow(tables.engineDataManager, objID);
    case Class::SKILL_CD:
    case Class::SKILL_VALUE:
    case Class::SKILL_DURATION:
      return NameOfRow(tables.skillManager, objID);
    default:
      // The _ALL effects and the two ship effects end here, since they have no single object to
      // name.
      return {};
  }
}

// The object's name is passed first and the value second; translated texts depend on that order.
// The name is empty for effects without an object.
std::string SDAlienFunction::Desc() const { return platform::Format(L10N::T(desc), ObjectName(), value); }

void SDAlien::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  _name = dict.Text("name");
  _desc = dict.Text("desc");
  star = dict.Int("star");
  image = dict.Text("image");
}

std::string SDAlien::Name() const { return L10N::T(_name); }

std::string SDAlien::Desc() const { return L10N::T(_desc); }

std::string SDAlien::DescFunc() const {
  std::string lines;
  // The line break goes before each bullet but the first, so the text has no trailing break:
  // effects A and B give two lines, "● A" and "● B". The list must hold no null pointers.
  for (const SDAlienFunction* function : functions) lines += (lines.empty() ? "● " : "\n● ") + function->Desc();
  return lines;
}

void SDAlienDataManager::Link(SDAlien& alien, const CSVRow& dict) const {
  // The effects are found in functions_, so that table must be filled before the aliens are read.
  alien.functions = ResolveIds(dict, "functions", functions_);
}

void SDAlienMarket::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  count = dict.Int("count");
  _lootID = dict.Int("loot");
  cost = dict.Real("cost");
}

// Looked up on each call rather than stored, so the market table can be read before the loot
// table.
const SDLoot* SDAlienMarket::Loot() const { return StaticTables::Current().lootDataManager.GetObjectByID(_lootID); }
