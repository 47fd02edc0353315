/*
 * Loads the tables of achievements, daily rewards, tasks, tips and leaderboard rewards, and serves
 * their texts and lookups. An achievement's targets and awards are kept in maps keyed by column
 * name, so loading and reading must build those names alike, through StageKey. Tasks form a chain
 * by consecutive ids that ends in a placeholder row instead of null. Names of objects come from
 * the current static tables when a text is built.
 */
#include "data/reward_tables.h"

#include "data/static_tables.h"
#include "framework/l10n.h"
#include "framework/random.h"
#include "platform/number_text.h"

using Tarnwell::CSVRow;
using Tarnwell::L10N;

namespace {

// Bounds what ReadStages loads. Columns for later stages would be ignored until this is raised.
constexpr int kAchievementStages = 6;

// Enum casts the position of a name to SDAchievement::Type, so the order must follow that enum.
// The class lists below work the same way.
constexpr std::string_view kAchievementTypes[] = {
    "TapCount",      "EngineUpgradeCount", "AlienCount",    "PlanetCount",    "PersonCount",
    "StoneTapCount", "WatchADCount",       "UseSkillCount", "BlackHoleCount", "ReturnEarthCount",
    "Speed",         "ShareCount",         "ResearchCount", "LoginDays",      "SCCount"};

constexpr std::string_view kDailyRewardClasses[] = {"HC", "ALIEN"};

constexpr std::string_view kTaskClasses[] = {
    "None",         "TaskTap",       "TaskSkillLevel",    "TaskEngineLevel",  "TaskReachPlanet",
    "TaskAsteroid", "TaskBlackHole", "TaskBuildingLevel", "TaskResearchLevel"};

// Callers count stages from 0 and columns from 1, so index 0 formats the number 1. Widening before
// the addition keeps the largest int from overflowing.
std::string StageKey(const char* format, int index) { return platform::Format(format, std::int64_t{index} + 1); }

// An index outside the loaded stages gives 0: index 6 asks for stage 7, which ReadStages never
// stores.
double StageValue(const std::map<std::string, double>& stages, const char* format, int index) {
  const auto found = stages.find(StageKey(format, index));
  return found == stages.end() ? 0 : found->second;
}

std::map<std::string, double> ReadStages(const CSVRow& dict, const char* format) {
  std::map<std::string, double> stages;
  for (int index = 0; index < kAchievementStages; ++index) {
    const std::string column = StageKey(format, index);
    // A missing cell is stored as 0, so later it cannot be told from a stage whose value is 0.
    stages[column] = dict.RealOr(column, 0);
  }
  return stages;
}

}  // namespace

void SDAchievement::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  type = dict.Enum<Type>("type", kAchievementTypes);
  remark = dict.Text("remark");
  _name = dict.Text("name");
  _desc = dict.Text("desc");
  // The same format constants serve the two ByCollectIndex readers; a different one here would
  // make every lookup miss and give 0.
  dictTargets = ReadStages(dict, Format_TargetKey);
  dictAwards = ReadStages(dict, Format_AwardKey);
  _image = dict.Text("image");
}

double SDAchievement::TargetByCollectIndex(int index) const { return StageValue(dictTargets, Format_TargetKey, index); }

double SDAchievement::AwardByCollectIndex(int index) const { return StageValue(dictAwards, Format_AwardKey, index); }

std::string SDAchievement::Name() const { return L10N::T(_name); }

std::string SDAchievement::Desc() const { return L10N::T(_desc); }

const SDAchievement* SDAchievementDataManager::GetArchievementByType(SDAchievement::Type type) const {
  return First([type](const SDAchievement& row) { return row.type == type; });
}

void SDDailyReward::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  day = dict.IntOr("day", 1);
  objClass = dict.Enum<Class>("class", kDailyRewardClasses);
  objID = dict.IntOr("object", 0);
  count = dict.IntOr("count", 0);
  image = dict.Text("image");
  remark = dict.Text("remark");
}

std::string SDDailyReward::Desc() const {
  // A count of 5 ends the text with " +5", after the translated name of the reward.
  return fmt::format("{} +{}", L10N::T(objClass == Class::ALIEN ? "TEXT_ALIEN" : "HC_NAME"), count);
}

const SDDailyReward* SDDailyRewardDataManager::GetDailyRewardByDay(int day) const {
  return First([day](const SDDailyReward& row) { return row.day == day; });
}

void SDTask::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  text = dict.Text("text");
  objClass = dict.Enum<Class>("class", kTaskClasses);
  // Tasks that concern no particular object may leave the cell empty and get -1.
  objectID = dict.IntOr("object", -1);
  value = dict.Real("value");
  rewardType = dict.Enum<Currency>("reward_type", kCurrencyNames);
  rewardValue = dict.Real("reward_value");
}

std::string SDTask::ObjectName() const {
  const StaticTables& tables = StaticTables::Current();
  switch (objClass) {
    case Class::TaskSkillLevel:
      return NameOfRow(tables.skillManager, objectID);
    case Class::TaskEngineLevel:
      return NameOfRow(tables.engineDataManager, objectID);
    case Class::TaskBuildingLevel:
      return NameOfRow(tables.buildingDataManager, objectID);
    case Class::TaskResearchLevel:
      return NameOfRow(tables.researchDataManager, objectID);
    default:
      // Shown in place of a name for classes that have no object, such as TaskTap.
      return "--";
  }
}

std::string SDTask::Desc() const { return platform::Format(L10N::T(text), ObjectName(), value); }

const SDTask* SDTasksDataManager::GetTaskByID(int id) const {
  // Falls back to end_ for an unknown id, so callers get a task even past the end or on an empty
  // table.
  if (const SDTask* task = GetObjectByID(id)) return task;
  // The placeholder takes the id after the last row. If the last task is 40, asking for 41 or 42
  // gives end_ with id 41, so advancing from it stays there. end_ is one shared object, rewritten
  // on each miss.
  end_.id = objects.empty() ? 0 : LastRow()->id + 1;
  return &end_;
}

// The task must not be null. Ids have to run without gaps, because a missing one leads to end_ and
// cuts off the tasks behind it.
const SDTask* SDTasksDataManager::NextTask(const SDTask* task) const { return GetTaskByID(task->id + 1); }

void SDTips::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  text = dict.Text("text");
}

std::string SDTips::Tips() const { return L10N::T(text); }

std::string SDTipsDataManager::RandomOneTips() const {
  // The emptiness check comes first because no valid index exists for an empty table.
  return objects.empty() ? std::string() : objects[Tarnwell::Random::Index(objects.size())]->Tips();
}

void SDLBReward::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  // All four columns are strict, so a reward row with a missing cell throws TableError instead of
  // paying 0.
  rankFrom = dict.Int("rank_from");
  rankTo = dict.Int("rank_to");
  rewardHC = dict.Real("rewards_dm");
  rewardLoot = dict.Int("rewards_loot");
}

// Ranks 4 to 10 give "4-10"; a row for one rank repeats it, as in "1-1".
std::string SDLBReward::RankRank() const { return fmt::format("{}-{}", rankFrom, rankTo); }
