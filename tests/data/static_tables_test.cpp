/*
 * Loads whole catalogues from the built-in source or a temporary folder, or fills single tables
 * from literal rows, and checks the lookups built on them. The catalogue, the texts and the tuning
 * values are shared by the whole program, so a test loads or fills what it reads and must not
 * count on what another left there.
 */
#include "data/static_tables.h"

#include "data/global.h"
#include "data/table_files.h"
#include "framework/l10n.h"

using test::FillTable;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

namespace {

template <class T>
std::vector<int> Ids(const std::vector<const T*>& rows) {
  std::vector<int> ids;
  for (const T* row : rows) ids.push_back(row->id);
  return ids;
}

// The folder is emptied first, because copy refuses files that already exist and a test may call
// this several times, changing the tables in between. Plain copy takes the files directly in the
// folder and does not enter subfolders.
std::filesystem::path CopyOfShippedTables() {
  const std::filesystem::path folder = test::TempFolder() / "tables";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(platform::AssetFolder() / "data", folder);
  return folder;
}

StaticTables& tables = StaticTables::Current();

}  // namespace

TEST(Catalogue, TheDataFolderWinsOnlyWhileItHoldsTheTuningTable) {
  const auto folder = CopyOfShippedTables();
  platform::WriteFile(folder / "tips.csv", "id,text\n99,ONLY");
  StaticTables::LoadCatalogue(StaticTables::SourceFor(folder));
  const SDTips* earlier = tables.tipsDataManager.objects.front();
  EXPECT_THAT(Ids(tables.tipsDataManager.objects), ElementsAre(99));

  std::filesystem::remove(folder / "globals.csv");
  StaticTables::LoadCatalogue(StaticTables::SourceFor(folder));
  EXPECT_EQ(tables.tipsDataManager.GetObjectByID(99), nullptr);
  EXPECT_EQ(earlier->text, "ONLY") << "a record outlives a reload";
}

TEST(Catalogue, TextsThatTheDataFoldersTableLacksComeFromTheBuiltInOne) {
  const auto folder = CopyOfShippedTables();
  // As a folder seeded by an older game holds it: its rows win, and it lacks the rows added since.
  platform::WriteFile(
      folder / "texts.csv",
      "key,comment,en,zh-Hans,#ja\nSUPPORT_LANGUAGE,,English,简体中文,日本語\nTEXT_LOGIN_FAILED,,Older\n");
  StaticTables::LoadCatalogue(StaticTables::SourceFor(folder));
  Tarnwell::L10N::Instance().SetLanguage(SystemLanguage::English);
  EXPECT_EQ(Tarnwell::L10N::T("TEXT_LOGIN_FAILED"), "Older");
  EXPECT_EQ(Tarnwell::L10N::T("SYNC_DATA_UNREACHABLE"),
            "Can't reach the server. The cloud game loads as soon as it can, or keep this game instead.");
}

TEST(Catalogue, TryingOutABadSetNamesTheFaultAndHarmsNothing) {
  StaticTables::LoadCatalogue(TableSource::BuiltIn());
  // A copy of the pointers: the comparison at the end is by address, so even equal rows built anew
  // would fail it.
  const auto engines = tables.engineDataManager.objects;
  // Rows are counted as lines of the file, with the header as 1 and blank lines included, so the
  // engine with the bad speed is in row 3. The count2 case fails because it asks for 2 aliens from
  // a pool of one.
  const struct {
    const char *file, *content, *fault;
  } cases[] = {
      {"engines.csv", "id,name,speed,speed_inc,cost_base,cost_inc\n\n1,E,fast,1,1,2",
       "row 3, column \"speed\": \"fast\""},
      {"tips.csv", "text\nA", "row 2, column \"id\""},
      {"loots.csv", "id,must,pool1,pool2,pool3\n1,5,,,", "column \"must\": the id 5"},
      {"loots.csv", "id,must,pool1,pool2,pool3,count2\n1,,,31100,,2", "column \"count2\""},
      {"globals.csv", "key,value\nA,1\nA,2", "row 3, column \"key\""},
      {"distances.csv", "id,distance\n", "no rows"},
      {"texts.csv", "", "no rows"},
      {"shop.csv", nullptr, "missing"},
  };
  for (const auto& [file, content, fault] : cases) {
    const auto folder = CopyOfShippedTables();
    // A telltale value: had the trial been applied, the check for 30 below would find 1. The
    // case's own file is removed before any content is written, so a null content leaves it
    // missing.
    platform::WriteFile(folder / "globals.csv", "key,value\nMAIL_MAX_MAILS,1");
    std::filesystem::remove(folder / file);
    if (content) platform::WriteFile(folder / file, content);
    EXPECT_THAT(StaticTables::FindProblem(TableSource::Folder(folder)),
                Optional(AllOf(HasSubstr(file), HasSubstr(fault))));
  }
  EXPECT_EQ(StaticTables::FindProblem(TableSource::Folder(CopyOfShippedTables())), std::nullopt);
  EXPECT_EQ(tables.engineDataManager.objects, engines);
  EXPECT_EQ(Global::MAIL_MAX_MAILS, 30);
  EXPECT_EQ(Tarnwell::L10N::T("HC_NAME").find("NOKey"), std::string::npos);
}

TEST(TravelTables, TheRouteGoesOnEndlesslyBeyondItsLastTarget) {
  SDTargetDataManager targets;
  FillTable(targets, "id,distance,sc,hc,base_human,add_human\n1,100,0,0,1,2\n2,350,0,0,1,2");

  EXPECT_EQ(targets.GetTargetByDistance(100)->id, 1);
  EXPECT_EQ(targets.DistanceBetweenLast(targets.objects[0]), 100);
  EXPECT_EQ(targets.DistanceBetweenLast(targets.objects[1]), 250);

  const SDTarget* endless = targets.GetTargetByDistance(351);
  // The next target is asked for before the endless one is checked, so this also shows that making
  // target 4 leaves target 3 unchanged.
  EXPECT_EQ(targets.GetNextTarget(endless)->id, 4);
  EXPECT_TRUE(endless->IsEndless());
  EXPECT_EQ(endless->id, 3);
  EXPECT_EQ(endless->PrestigeHuman(), 0);
}

TEST(TravelTables, AMilestoneCountsFromItsOwnLevel) {
  StaticTables::LoadCatalogue(TableSource::BuiltIn());
  const auto& boosts = tables.engineBoostDataManger;
  const int level = boosts.objects.front()->level;

  // The range leaves out its lower end and takes in its upper one, so a step from level - 1 to
  // level reports the boost and a step from level to level reports none.
  EXPECT_THAT(Ids(boosts.GetBoostsBetweenLevel(level - 1, level)), ElementsAre(1));
  EXPECT_THAT(boosts.GetBoostsBetweenLevel(level, level), IsEmpty());
  EXPECT_THAT(Ids(boosts.GetBoostsByLevel(level)), ElementsAre(1));
  EXPECT_EQ(boosts.NextBoostByLevel(level)->id, 2);
  EXPECT_EQ(boosts.NextBoostByLevel(boosts.objects.back()->level), nullptr);
  EXPECT_EQ(boosts.objects.front()->BoostByID(13), 1);
}

TEST(TravelTables, LootIsItsCertainAliensAndThenDrawsWithoutRepeats) {
  FillTable(tables.alienDataManager, "id,star,functions\n3,1,\n5,1,\n7,1,");
  // Alien 7 is certain and comes first, x is ignored, and count1 draws both 3 and 5. The second
  // pool has no count and adds nothing.
  FillTable(tables.lootDataManager, "id,must,pool1,count1,pool2,pool3\n1,7,\"3,x,5\",2,7,");

  std::set<std::vector<int>> draws;
  // Both orders have to turn up: if they are equally likely, 50 draws miss one with a chance of 2
  // in 2^50.
  for (int i = 0; i < 50; ++i) draws.insert(Ids(tables.lootDataManager.objects[0]->LootAliens()));
  EXPECT_THAT(draws, ElementsAre(ElementsAre(7, 3, 5), ElementsAre(7, 5, 3)));
}

TEST(TableTexts, EffectsAndTasksNameWhatTheyAreAbout) {
  Tarnwell::L10N::Instance().LoadWithPath(test::TableFile("key,en\nION,Ion\nONE,{0} x{1:0.0}\nALL,All{0} x{1}"));
  FillTable(tables.engineDataManager, "id,name,speed,speed_inc,cost_base,cost_inc\n4,ION,1,1,1,2");
  // Effect 2 also has object 4, but ENGINE_SPEED_ALL leaves {0} empty, hence "All x2" without Ion.
  FillTable(tables.alienFunctionManager,
            "id,class,description,obj,value\n1,ENGINE_COST,ONE,4,0.5\n2,ENGINE_SPEED_ALL,ALL,4,2");
  FillTable(tables.alienDataManager, "id,star,functions\n1,1,\"1,,2\"");
  FillTable(
      tables.tasksDataManager,
      "id,text,class,object,value,reward_type,reward_value\n1,ONE,TaskEngineLevel,4,5,HC,1\n2,ONE,TaskTap,,9,SC,1");

  EXPECT_EQ(tables.alienDataManager.objects[0]->DescFunc(), "● Ion x0.5\n● All x2");
  EXPECT_EQ(tables.tasksDataManager.GetTaskByID(1)->Desc(), "Ion x5.0");
  EXPECT_EQ(tables.tasksDataManager.GetTaskByID(2)->Desc(), "-- x9.0");
}

TEST(ShopTable, ProposesTheSmallestSufficientPackOfItsOwnStore) {
  SDShopDataManager shop;
  FillTable(shop,
            "id,type,store,count\n1,HC,AppStore,100\n2,HC,GooglePlay,60\n3,VIPPack,GooglePlay,9000\n4,HC,GooglePlay,"
            "300\n5,HC,GooglePlay,980");

  // 60 is met exactly by pack 2. For 61 the pack of 100 belongs to another store, so 300 is next;
  // 5000 exceeds every HC pack and gets the largest, 980, as the 9000 is of another type.
  for (auto [missing, id] : {std::pair{60, 2}, {61, 4}, {300, 4}, {5000, 5}}) {
    EXPECT_EQ(shop.GetShopNearlyItemByHC(missing)->id, id) << missing;
  }
  EXPECT_EQ(shop.VIPPack()->id, 3);
  EXPECT_EQ(shop.BeginenrPack(), nullptr);
}

TEST(GuildTables, RightsFallToTheOwnerAloneUnlessTheTableSaysOtherwise) {
  using Right = SDGuildRight::Right;
  // Has to come before the table is filled, which reports the error. That row is dropped, so even
  // the owner lacks the right, although its cell says 1.
  test::ExpectError("Can't parse guild right: GUILD_RIGHT_extension");
  SDGuildRightManager rights;
  FillTable(
      rights,
      "id,right,creator,elder\n1,GUILD_RIGHT_KICK_ELDER,,\n2,GUILD_RIGHT_KICK_MEMBER,1,1\n3,GUILD_RIGHT_extension,1,1");

  EXPECT_TRUE(rights.HaveRightForOwner(Right::KICK_ELDER));
  EXPECT_FALSE(rights.HaveRightForElder(Right::KICK_ELDER));
  EXPECT_TRUE(rights.HaveRightForElder(Right::KICK_MEMBER));
  EXPECT_FALSE(rights.HaveRightForOwner(Right::EXTENSION));
}

TEST(GuildTables, StepsChangeExactlyAtTheirBounds) {
  FillTable(tables.guildLimitsDataManager, "id,guild_level,player_planets\n1,2,30\n2,5,40");
  FillTable(tables.GuildTaskTextManager, "id,count\n1,10\n2,50");
  FillTable(tables.guildCapacityDataManager, "id,count\n1,15\n2,20");

  for (auto [level, planet] : {std::pair{1, Global::PRESTIGE_PLANET}, {4, 30}, {5, 40}}) {
    EXPECT_EQ(tables.guildLimitsDataManager.NeedPlayerPlanetsForGuildLevel(level), planet);
  }
  // A count is the first number past its text, so 10 taps already get row 2; beyond 50 the last
  // row stays.
  for (auto [taps, id] : {std::pair{9, 1}, {10, 2}, {99, 2}})
    EXPECT_EQ(tables.GuildTaskTextManager.GetTextByCount(taps)->id, id);
  EXPECT_EQ(tables.guildCapacityDataManager.NextCapacityByCurCapacity(15)->count, 20);
  EXPECT_EQ(tables.guildCapacityDataManager.NextCapacityByCurCapacity(20), nullptr);
}

TEST(FlagTable, FindsACodeInAnyCaseAndFallsBackToTheNeutralFlag) {
  FillTable(tables.nationalFlagMangaer, "id,country,iso_code,sprite\n1,Germany,De,de");
  EXPECT_EQ(tables.nationalFlagMangaer.GetNationalFlagByISOCode("dE")->country, "Germany");
  // The table holds only De, so the neutral flag does not come from a row.
  EXPECT_EQ(tables.nationalFlagMangaer.GetNationalFlagByISOCode("ZZ")->ISOCode, "UN");
}
