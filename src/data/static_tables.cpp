/*
 * Loads the game's whole set of tables from one source and can try a source out beforehand.
 * ForEachTable holds the list of record tables, and loading, checking and naming go through it.
 * LoadCatalogue fills the tuning values and texts, then the shared record set, while FindProblem
 * loads its records into a separate set.
 */
#include "data/static_tables.h"

#include "data/global.h"
#include "framework/l10n.h"

namespace {

constexpr const char* kGlobals = "globals";
constexpr const char* kTexts = "texts";

}  // namespace

// An empty folder path marks the built-in source: "engines" becomes "Data/engines", without the
// extension that a file in a folder gets.
std::string TableSource::PathOf(std::string_view table) const {
  const std::string name(table);
  return folder_.empty() ? "Data/" + name : (folder_ / (name + ".csv")).string();
}

// The order matters: loots turns its alien ids into pointers as it loads, so aliens must already
// be filled. A table left out here is neither loaded nor checked.
template <class Visit>
void StaticTables::ForEachTable(Visit visit) {
  visit("skills", skillManager);
  visit("skill_data", skillDataManager);
  visit("engines", engineDataManager);
  visit("alien_functions", alienFunctionManager);
  visit("aliens", alienDataManager);
  visit("distances", targetDataManager);
  visit("planets", planetDataManager);
  visit("space_objects", spaceObjDataManager);
  visit("engines_boost", engineBoostDataManger);
  visit("units", unitDataManager);
  visit("loots", lootDataManager);
  visit("alien_market", alienMarketManager);
  visit("researches2", researchDataManager);
  visit("buildings", buildingDataManager);
  visit("achievements", achievementDataManager);
  visit("daily_rewards", dailyRewardDataManager);
  visit("tips", tipsDataManager);
  visit("tasks", tasksDataManager);
  visit("shop", shopDataManager);
  visit("guild_badge", guildBadgeDataManager);
  visit("guild_levels", GuildLevelManager);
  visit("guild_rights", GuildRightManager);
  visit("guild_task_texts", GuildTaskTextManager);
  visit("guild_limits", guildLimitsDataManager);
  visit("guild_capacity", guildCapacityDataManager);
  visit("rank_rewards", lbRewardDataManager);
  visit("national_flag", nationalFlagMangaer);
}

StaticTables& StaticTables::Current() {
  static StaticTables tables;
  return tables;
}

TableSource StaticTables::SourceFor(const std::filesystem::path& dataFolder) {
  const TableSource folder = TableSource::Folder(dataFolder);
  std::error_code error;
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  return std::filesystem::exists(folder.PathOf(kGlobals), error) ? folder : TableSource::BuiltIn();
}

void StaticTables::LoadTexts(const TableSource& source) {
  Tarnwell::L10N& texts = Tarnwell::L10N::Instance();
  texts.LoadWithPath(source.PathOf(kTexts));
  // A copy in the data folder is of the tables as they were when it was made, or as the server sent them: the game's
  // newer texts come from its own table.
  const std::string builtIn = TableSource::BuiltIn().PathOf(kTexts);
  if (source.PathOf(kTexts) != builtIn) texts.AddMissingFrom(builtIn);
}

void StaticTables::LoadCatalogue(const TableSource& source) {
  Global::LoadWithPath(source.PathOf(kGlobals));
  LoadTexts(source);
  Current().LoadRecords(source);
}

std::optional<std::string> StaticTables::FindProblem(const TableSource& source) {
  const auto empty = [&source](std::string_view table) { return source.PathOf(table) + ": the table has no rows"; };
  try {
    Global::ReadValues(source.PathOf(kGlobals));
    if (Tarnwell::CSVParser::parseFile(source.PathOf(kTexts)).empty()) return empty(kTexts);
    // This set's managers refer to each other, not to those of Current(), so the records in play
    // stay untouched.
    StaticTables candidate;
    candidate.LoadRecords(source);
    std::optional<std::string> problem;
    candidate.ForEachTable([&](std::string_view name, const auto& table) {
      // Keeps the first empty table in list order; later ones do not replace it.
      if (!problem && table.objects.empty()) problem = empty(name);
    });
    return problem;
  } catch (const TableError& error) {
    return error.what();
  }
}

std::vector<std::string> StaticTables::TableNames() {
  // These two are not record tables, so ForEachTable does not visit them.
  std::vector<std::string> names = {kGlobals, kTexts};
  Current().ForEachTable([&names](std::string_view name, const auto&) { names.emplace_back(name); });
  return names;
}

void StaticTables::LoadRecords(const TableSource& source) {
  // Emptying is a pass of its own, so no loot from an earlier load is left pointing at aliens
  // while that table is being refilled.
  ForEachTable([](std::string_view, auto& table) { table.Clear(); });
  ForEachTable([&source](std::string_view name, auto& table) { table.LoadWithPath(source.PathOf(name)); });
}
