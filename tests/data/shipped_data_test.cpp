// Checks the tables and texts in assets/data as a whole.

#include <regex>
#include <set>
#include <sstream>

#include "data/global.h"
#include "data/static_tables.h"
#include "engine/drawing/sprite.h"
#include "framework/l10n.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/test_support.h"

using Tarnwell::CSVParser;
using Tarnwell::CSVRow;
using Tarnwell::L10N;

namespace {

class ShippedData : public testing::Test {
 protected:
  // The catalogue is one shared object that other tests refill, so each test here starts by
  // loading the built-in tables. The reference below is bound before that load and stays valid
  // because loading refills the same object.
  void SetUp() override { StaticTables::LoadCatalogue(TableSource::BuiltIn()); }

  const StaticTables& tables = StaticTables::Current();
};

std::vector<CSVRow> Rows(const std::string& table) { return CSVParser::parseResource("Data/" + table); }

bool HasText(const std::string& key) { return !L10N::T(key).starts_with("NOKey_"); }

/// The numbers of the places, such as {1:00}, in a text.
std::set<char> Places(std::string_view text) {
  std::set<char> places;
  // Takes the one character after each brace, so "{1:00} of {0}, {1}" gives 0 and 1: order, format
  // and repeats don't count. The bound on the position skips a brace that ends the text.
  for (auto at = text.find('{'); at != text.npos && at + 1 < text.size(); at = text.find('{', at + 1))
    places.insert(text[at + 1]);
  return places;
}

/// Calls `check(text, where)` for each cell of each table in a column of one of these names.
void ForEachCell(std::initializer_list<const char*> columns, const auto& check) {
  for (const std::string& table : StaticTables::TableNames()) {
    for (const CSVRow& row : Rows(table)) {
      for (const char* column : columns) {
        // Find gives null where the row has no such column, so callers may list names that only
        // some tables use. The place reads like "engines 4 name".
        if (const std::string* text = row.Find(column)) check(*text, table + " " + row.Text("id") + " " + column);
      }
    }
  }
}

}  // namespace

TEST_F(ShippedData, EveryTextIsCompleteAndHasTheSamePlacesInEveryLanguage) {
  // The file's own header is cut off, up to but not including its line break, and replaced by one
  // with a sixth name. The parser drops cells beyond the header, so a shifted row would otherwise
  // look whole.
  const std::string file = *platform::ReadFile(platform::AssetFolder() / "data/texts.csv");
  // A further column catches the rows in which an unquoted comma has shifted the cells.
  for (const CSVRow& row :
       CSVParser::parseString("key,comment,en,zh-Hans,#ja,surplus" + file.substr(file.find('\n')))) {
    SCOPED_TRACE(row.Text("key"));
    EXPECT_EQ(row.Find("surplus"), nullptr);
    for (const char* column : {"en", "zh-Hans", "#ja"}) {
      EXPECT_NE(row.Text(column), "") << column;
      EXPECT_EQ(Places(row.Text(column)), Places(row.Text("en"))) << column;
    }
  }
}

TEST_F(ShippedData, EveryTextKeyOfATableHasARow) {
  ForEachCell(
      {"name", "desc", "description", "text", "display_price"},
      [](const std::string& key, const std::string& where) { EXPECT_TRUE(HasText(key)) << where << ": " << key; });
}

TEST_F(ShippedData, EveryTextKeyInTheSourcesHasARow) {
  // A literal is a whole key when it is looked up on the spot, or starts as only keys do. Stems end in "_".
  const std::regex key(R"re((?:\bT\("|"(?=(?:TEXT|TIPS|ERROR|DESC)_))([A-Z][A-Z0-9_]*[A-Z0-9])"(?! \+))re");
  const auto sources = std::filesystem::canonical(platform::AssetFolder() / "data") / "../../src";
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file()) continue;
    std::istringstream lines(*platform::ReadFile(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      if (line.find('"') == line.npos || platform::Trim(line).starts_with("//")) continue;
      // Group 1 is the key without its quotes or call. T("HC_NAME") matches by its call and
      // "TEXT_LOGIN_FAILED" by its prefix, while a literal that ends in an underscore or is
      // followed by " +" is passed over, since it is only part of a key.
      for (std::sregex_iterator match(line.begin(), line.end(), key), end; match != end; ++match, ++found) {
        EXPECT_TRUE(HasText(match->str(1))) << entry.path().filename() << ": " << match->str(1);
      }
    }
  }
  // Without this, a wrong folder or a pattern that no longer matches would let the test pass with
  // nothing checked.
  EXPECT_GT(found, 0);
}

TEST_F(ShippedData, IdsAreUniqueAndEveryPriceGrows) {
  std::set<std::string> rows;
  // The set holds table, id and column together, as in "engines 4 id", so two tables may use the
  // same id but one table may not repeat it.
  ForEachCell({"id"},
              [&](const std::string&, const std::string& where) { EXPECT_TRUE(rows.insert(where).second) << where; });
  ForEachCell({"cost_inc"},
              [](const std::string& growth, const std::string& where) { EXPECT_GT(std::stod(growth), 1) << where; });
  EXPECT_NE(Global::PRESTIGE_MULT_Q, 1);
}

TEST_F(ShippedData, EveryReferenceResolves) {
  const auto& loots = tables.lootDataManager;
  for (const SDSkill* skill : tables.skillManager.objects) {
    // ASSERT rather than EXPECT, because the next line dereferences the result. A failure ends the
    // whole test, so the tables after it then go unchecked.
    const SDSkillData* data = tables.skillDataManager.GetObjectByID(skill->dataID);
    ASSERT_TRUE(data) << skill->key;
    // Both class names must agree from their third character on, with GO at the front of the
    // skill's own.
    EXPECT_EQ("GO" + data->skillClass.substr(2), skill->skillClass);
  }
  for (const SDAlienFunction* function : tables.alienFunctionManager.objects) {
    EXPECT_TRUE(!Places(L10N::T(function->desc)).contains('0') || !function->ObjectName().empty()) << function->id;
  }
  for (const SDTask* task : tables.tasksDataManager.objects) EXPECT_NE(task->ObjectName(), "") << task->id;
  for (const SDPlanet* planet : tables.planetDataManager.objects) EXPECT_TRUE(planet->Loot()) << planet->id;
  for (const SDLBReward* band : tables.lbRewardDataManager.objects) EXPECT_TRUE(loots.GetObjectByID(band->rewardLoot));
  for (const SDResearch* research : tables.researchDataManager.objects) {
    EXPECT_TRUE(tables.buildingDataManager.GetObjectByID(research->buildingID)) << research->id;
  }
  for (const SDAlienMarket* offer : tables.alienMarketManager.objects) {
    ASSERT_TRUE(offer->Loot()) << offer->id;
    // The aliens are drawn at random, so only their number is compared with the count that the
    // offer states.
    EXPECT_EQ(std::ssize(offer->Loot()->LootAliens()), offer->count) << offer->id;
  }
  for (const SDDailyReward* reward : tables.dailyRewardDataManager.objects) {
    if (reward->objClass != SDDailyReward::Class::ALIEN) continue;
    ASSERT_TRUE(loots.GetObjectByID(reward->objID)) << reward->id;
    EXPECT_EQ(std::ssize(loots.GetObjectByID(reward->objID)->LootAliens()), reward->count) << reward->id;
  }
  for (const char* kind : {"SC", "HC", "VIDEO", "BLACKHOLE", "TIPS"}) {
    EXPECT_TRUE(tables.spaceObjDataManager.GetSpaceObjectByClass(kind)) << kind;
  }
  EXPECT_TRUE(tables.alienDataManager.GetObjectByID(Global::BEGINNER_PACK_ALIEN));
}

TEST_F(ShippedData, ChainsAscendWithoutGaps) {
  const auto expectChain = [](const auto& table, auto measure) {
    // Starts at the second row and compares each with the one before: ids 1, 2, 4 fail at 4, and
    // equal measures fail too. A table of one row passes.
    for (size_t i = 1; i < table.objects.size(); ++i) {
      EXPECT_EQ(table.objects[i]->id, table.objects[i - 1]->id + 1);
      EXPECT_GT(table.objects[i]->*measure, table.objects[i - 1]->*measure) << "row " << table.objects[i]->id;
    }
  };
  expectChain(tables.targetDataManager, &SDTarget::distance);
  expectChain(tables.planetDataManager, &SDPlanet::distanceID);
  expectChain(tables.engineBoostDataManger, &SDEngineBoost::level);
  expectChain(tables.dailyRewardDataManager, &SDDailyReward::day);
  expectChain(tables.tasksDataManager, &SDTask::id);
  expectChain(tables.guildCapacityDataManager, &SDGuildCapacity::count);
  for (auto step : {&SDUnit::lengthValue, &SDUnit::currencyValue, &SDUnit::speedValue})
    expectChain(tables.unitDataManager, step);

  for (const SDTarget* target : tables.targetDataManager.objects)
    EXPECT_TRUE(tables.planetDataManager.GetPlanetByTarget(target));
  // A target added at or beyond the largest unit's length fails here until the units grow too.
  EXPECT_GT(tables.unitDataManager.objects.back()->lengthValue, tables.targetDataManager.objects.back()->distance);
}

TEST_F(ShippedData, EveryAlienIsSoldInTheMarket) {
  std::set<const SDAlien*> sold;
  for (const SDAlienMarket* offer : tables.alienMarketManager.objects) {
    // Only the three drawn pools count; an alien found solely among a loot's certain ones is
    // reported as unsold.
    for (const auto* pool : {&offer->Loot()->listPool1, &offer->Loot()->listPool2, &offer->Loot()->listPool3}) {
      sold.insert(pool->begin(), pool->end());
    }
  }
  for (const SDAlien* alien : tables.alienDataManager.objects) EXPECT_TRUE(sold.contains(alien)) << alien->id;
}

TEST_F(ShippedData, EveryPictureExists) {
  std::vector<std::string> pictures = {SDNationalFlag().Picture()};
  for (const SDNationalFlag* flag : tables.nationalFlagMangaer.objects) pictures.push_back(flag->Picture());
  for (const SDPlanet* planet : tables.planetDataManager.objects) pictures.push_back(planet->Picture());
  // These tables name their picture in a column; a new table with an image column is checked only
  // once it is listed here.
  for (const char* table : {"achievements", "aliens", "buildings", "daily_rewards", "guild_badge", "guild_levels",
                            "researches2", "skills"}) {
    for (const CSVRow& row : Rows(table)) pictures.push_back(row.Text("image"));
  }
  // Engine pictures follow from the id, padded to two digits: id 4 gives engines/engine_04.
  for (const CSVRow& row : Rows("engines")) pictures.push_back(fmt::format("engines/engine_{:02}", row.Int("id")));
  for (const CSVRow& row : Rows("shop")) pictures.push_back(row.Text("icon"));
  for (const std::string& picture : pictures) {
    const auto sprite = engine::Sprite::Load(picture);
    EXPECT_TRUE(sprite && !sprite.IsMissing()) << picture;
  }
}
