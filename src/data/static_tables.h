#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/flag_table.h"
#include "data/guild_tables.h"
#include "data/progression_tables.h"
#include "data/reward_tables.h"
#include "data/shop_table.h"
#include "data/skill_tables.h"
#include "data/travel_tables.h"

/// Where a whole set of tables is read from: the built-in resources, or a folder of CSV files.
class TableSource {
 public:
  static TableSource BuiltIn() { return TableSource({}); }
  static TableSource Folder(std::filesystem::path folder) { return TableSource(std::move(folder)); }

  /// What to hand to a LoadWithPath for the table of this name, such as "engines".
  std::string PathOf(std::string_view table) const;

 private:
  explicit TableSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path folder_;
};

/// One set of every record table. The game plays on Current(); any other set is only for trying files out.
class StaticTables {
 public:
  static StaticTables& Current();
  /// The data folder once it holds globals.csv, otherwise the built-in resources.
  static TableSource SourceFor(const std::filesystem::path& dataFolder);

  /// Loads the texts of `source`, with the built-in rows of any that it lacks.
  static void LoadTexts(const TableSource& source);
  /// Loads the tuning values, the texts and then every table of Current(). Throws TableError.
  static void LoadCatalogue(const TableSource& source);
  /// Tries `source` out without changing what is loaded. Says which table fails to load or is empty, if any does.
  static std::optional<std::string> FindProblem(const TableSource& source);
  /// The names of the tables that LoadCatalogue reads, in its order.
  static std::vector<std::string> TableNames();

  SDSkillManager skillManager;
  SDSkillDataManager skillDataManager;
  SDEngineDataManager engineDataManager;
  SDAlienFunctionManager alienFunctionManager;
  SDAlienDataManager alienDataManager{alienFunctionManager};
  SDTargetDataManager targetDataManager;
  SDPlanetDataManager planetDataManager;
  SDSpaceObjectDataManager spaceObjDataManager;
  SDEngineBoostDataManager engineBoostDataManger;
  SDUnitDataManager unitDataManager;
  SDLootDataManager lootDataManager{alienDataManager};
  SDAlienMarketManager alienMarketManager;
  SDResearchDataManager researchDataManager;
  SDBuildingDataManager buildingDataManager;
  SDAchievementDataManager achievementDataManager;
  SDDailyRewardDataManager dailyRewardDataManager;
  SDTipsDataManager tipsDataManager;
  SDTasksDataManager tasksDataManager;
  SDShopDataManager shopDataManager;
  SDGuildBadgeDataManger guildBadgeDataManager;
  SDGuildLevelManager GuildLevelManager;
  SDGuildRightManager GuildRightManager;
  SDGuildTaskTextManager GuildTaskTextManager;
  SDGuildLimitsDataManager guildLimitsDataManager;
  SDGuildCapacityDataManager guildCapacityDataManager;
  SDLBRewardDataManager lbRewardDataManager;
  SDNationalFlagManager nationalFlagMangaer;

 private:
  /// Calls `visit(name, manager)` for each table, those that others refer to while loading first.
  template <class Visit>
  void ForEachTable(Visit visit);
  void LoadRecords(const TableSource& source);
};
