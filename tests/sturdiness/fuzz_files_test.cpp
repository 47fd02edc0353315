// Damaged tables, data packages, configurations and saved games. A crash, or an exception in the log, is a failure.

#include <filesystem>

#include "data/static_tables.h"
#include "engine/world.h"
#include "framework/app_config.h"
#include "platform/files.h"
#include "platform/zip_archive.h"
#include "sturdiness/monkey.h"
#include "sturdiness/mutator.h"
#include "sturdiness/soundness.h"
#include "support/test_support.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;
namespace json = platform::json;

namespace {

/// The texts are cut short: they are most of the bytes, and all their rows are alike.
std::string BuiltInTable(const std::string& name) {
  const std::string table = platform::ReadFile(platform::AssetFolder() / "data" / (name + ".csv")).value();
  // The cut falls on the first line break from offset 2000 on, so the last row kept is whole.
  // Without such a break `find` gives npos, and the whole table stays.
  return name == "texts" ? table.substr(0, table.find('\n', 2000)) : table;
}

TEST(Fuzz, ADamagedTableLoadsOrIsRefusedByName) {
  test::AllowLog("Can't parse guild right");
  const TableSource source = TableSource::Folder(test::TempFolder());
  const std::vector<std::string> names = StaticTables::TableNames();
  for (const std::string& name : names) platform::WriteFile(source.PathOf(name), BuiltInTable(name));
  // The tables must pass undamaged, or a problem found below would say nothing about the damage.
  ASSERT_EQ(StaticTables::FindProblem(source), std::nullopt);

  Mutator mutator;
  for (Rounds inputs(60); inputs.Next();) {
    const std::string& name = mutator.dice.Pick(names);
    const std::string table = BuiltInTable(name);
    platform::WriteFile(source.PathOf(name), mutator.dice.OneIn(2) ? mutator.Bytes(table) : mutator.Cells(table));
    // Having no problem is a fair result too, since many changes leave a table readable. Only a
    // refusal has to name a file.
    if (const auto problem = StaticTables::FindProblem(source)) {
      EXPECT_THAT(*problem, testing::HasSubstr(".csv")) << "input " << inputs.Number();
    }
    // Put back so that each input has a single damaged table, and a problem can't stem from an
    // earlier round.
    platform::WriteFile(source.PathOf(name), table);
  }
}

TEST(Fuzz, ADamagedPackageUnpacksIntoItsFolderOrNotAtAll) {
  const std::string package = test::BuildZip({{"units.csv", BuiltInTable("units")}, {"tips.csv", "id\n1\n"}});
  const fs::path archive = test::TempFolder() / "package.zip";
  const fs::path folder = test::TempFolder() / "unpacked";

  Mutator mutator;
  for (Rounds inputs(300); inputs.Next();) {
    SCOPED_TRACE(fmt::format("input {}", inputs.Number()));
    // Emptied for each input, since the check after a refusal would otherwise find the files of an
    // earlier package.
    fs::remove_all(folder);
    fs::create_directory(folder);
    platform::WriteFile(archive, mutator.Bytes(package));
    try {
      for (const std::string& name : platform::ExtractZip(archive, folder, ".csv")) {
        // `canonical` resolves any ".." and links first, so a name like "../x" shows its true
        // parent. Subfolders fail as well: a file has to lie directly in the folder.
        EXPECT_EQ(fs::canonical(folder / name).parent_path(), fs::canonical(folder));
      }
    } catch (const std::runtime_error&) {
      // A refusal must leave nothing half unpacked, even if the damage sits in the second file and
      // the first one was good.
      EXPECT_TRUE(fs::is_empty(folder));
    }
  }
}

TEST(Fuzz, ADamagedConfigurationStillGivesADocument) {
  test::AllowLog("AppInfo decode Json");
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("early"));
  Json config = Tarnwell::AppConfig::LoadBuildingConfig();
  const Json app = {{"AppId", "1"}, {"IconURL", "/icon.png"}, {"StoreURL", "https://example.com"}};
  // One well-formed entry in each of these places gives the mutator members to damage there.
  config["HotApp"] = app;
  config["popout"] = config["moregames"] = Json::array({app});

  Mutator mutator;
  for (Rounds inputs(200); inputs.Next();) {
    const std::string text = mutator.Text(config);
    SCOPED_TRACE(text);
    platform::WriteFile(Tarnwell::AppConfig::configFilePath(), text);
    std::optional<Json> loaded;
    Game::Root().LoadConfig([&](const Json& document) { loaded = document; });
    // The document arrives through the callback, so the game is run until it does. Damage of any
    // kind still has to end in an answer, and in an object.
    d.Until([&] { return loaded.has_value(); });
    ASSERT_TRUE(loaded->is_object());
    if (Tarnwell::AppConfig::IsUsable(*loaded)) {
      EXPECT_TRUE(json::Has(*loaded, "latest_version"));
    }
  }
}

TEST(Fuzz, ADamagedSaveGivesAGameThatCanBePlayed) {
  constexpr int kLoadsPerPlay = 10;
  constexpr int kActionsPerPlay = 20;
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("late"));
  // What the game writes has more sections than the fixtures.
  std::vector<Json> saves = {d.State()};
  for (const char* name : {"early", "middle"}) {
    saves.push_back(saves.front());
    // With `true` the merge goes into nested objects: values of the fixture win, while sections
    // that only the written game has stay in the copy.
    saves.back().update(Driver::Fixture(name), true);
  }

  Mutator mutator;
  Monkey monkey(d, 1);
  for (Rounds inputs(100); inputs.Next();) {
    const Json& good = mutator.dice.Pick(saves);
    // `Text` damages values too, so each save gets two rounds of one to four changes, and
    // sometimes damaged bytes. A text that no longer parses counts as a null document, which
    // `AsObject` then takes.
    const Json save = json::AsObject(json::Parse(mutator.Text(mutator.Values(good))).value_or(Json()));
    SCOPED_TRACE(fmt::format("input {}: {}", inputs.Number(), json::Print(Json::diff(good, save)).substr(0, 1000)));
    Game::Root().ResetData();
    Game::Root().loadJson(save);
    // Playing costs far more than loading, so one input in ten is played, for 20 actions. The
    // scene is loaded again first, so that it starts from the damaged save.
    if (inputs.Number() % kLoadsPerPlay == 0) {
      engine::World::LoadScene("PlayScene");
      d.RunFrames(2);
      for (int action = 0; action < kActionsPerPlay; ++action) monkey.Act();
    }
    ASSERT_TRUE(BalancesAreSound());
    ASSERT_TRUE(NumbersAreFinite(d.State()));
  }
}

}  // namespace
