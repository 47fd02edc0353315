// The stored queue of writes, damaged while the game was closed: the game starts in its usual time, what the player
// does next reaches the copy, and the queue empties.

#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "scenarios/devices.h"

namespace {

constexpr int kGems = 5000;

struct DamagedQueue {
  const char* name;
  /// The stored text. `VERSION` stands for the version of the copy that the game descends from.
  std::string text;
};

void PrintTo(const DamagedQueue& queue, std::ostream* out) { *out << queue.name; }

// Builds text that is well formed but huge: the names section0 to section59999, then ship. Each
// name from the loop brings its own comma, so the last one is added apart to leave no comma before
// the closing bracket.
std::string ManyNames() {
  std::string names;
  for (int name = 0; name < 60000; ++name) names += "\"section" + std::to_string(name) + "\",";
  names += "\"ship\"";
  return R"({"asked":{"whole":false,"sections":[)" + names + R"(],"holdings":false}})";
}

// An unquoted VERSION becomes a number in the JSON, while the quoted one stays text: at version 7
// they read 7 and "7".
const DamagedQueue kDamagedQueues[] = {
    {"AnUnknownSectionAsked", R"({"asked":{"whole":false,"sections":["bogus"],"holdings":false}})"},
    {"AnUnknownSectionOnItsWay",
     R"({"asked":{},"sending":{"name":"elsewhere/1","over":VERSION,"whole":false,"sections":["bogus"]}})"},
    {"TwoSectionsOnTheirWayAsOne",
     R"({"sending":{"name":"elsewhere/2","over":VERSION,"whole":false,"sections":["ship","player"]}})"},
    {"SixtyThousandNames", ManyNames()},
    {"NotJson", "{\"asked\":{\"whole\""},
    {"NotAnObject", "[1,2,3]"},
    {"AWriteWithoutAName", R"({"sending":{"over":VERSION,"whole":true}})"},
    {"AWriteWhoseVersionIsText", R"({"sending":{"name":"elsewhere/3","over":"VERSION","whole":true}})"},
    {"FarTooLong",
     R"({"asked":{"whole":false,"sections":["ship"],"holdings":false},"pad":")" + std::string(100000, ' ') + "\"}"},
};

/// Mike has bound his game, with Gems to spend, and it has reached his copy.
class AStoredQueue : public testing::TestWithParam<DamagedQueue> {
 protected:
  // The version is read while the device still runs. The closing check keeps the test body from
  // running if the copy was never made, since the purchase is measured against that copy.
  void SetUp() override {
    Json game = Driver::Fixture("late");
    game["player"]["rmb"] = std::to_string(kGems);
    Device mike("mike", backend, game);
    mike.Bind(kMike);
    mikeId = mike.PlayerId();
    version = mike.Do("pref Key_ServerDataVer")["value"].get<int64_t>();
    mike.Quit();
    ASSERT_EQ(CopyGems(mikeId), kGems);
  }

  /// Stores `text` as the queue, with the game closed.
  static void StoreQueue(const std::string& text) {
    // Opened without the flag that creates a file, so a wrong path throws here instead of making
    // an empty database.
    SQLite::Database prefs(test::TempFolder() / "mike" / "prefs.db", SQLite::OPEN_READWRITE);
    SQLite::Statement store(prefs, "INSERT OR REPLACE INTO preferences VALUES ('Key_UploadQueue', ?)");
    store.bind(1, text);
    store.exec();
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  std::string mikeId;
  int64_t version = 0;
};

TEST_P(AStoredQueue, ThatIsDamagedBlocksNothing) {
  std::string text = GetParam().text;
  // Each search starts from the front again and still ends, because the digits put in cannot
  // contain the word.
  for (size_t at = text.find("VERSION"); at != std::string::npos; at = text.find("VERSION")) {
    text.replace(at, 7, std::to_string(version));
  }
  StoreQueue(text);

  // Only the construction of the device lies between the two clock readings, so the limit applies
  // to the start and not to the play below.
  const auto start = std::chrono::steady_clock::now();
  Device mike("mike", backend);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10) << "the start took far longer than a start does";
  EXPECT_FALSE(mike.IsShown("DlgDataVersionSelect"));

  mike.Tap("UIMenuBar/menuTglAlien");
  mike.Tap("UIAlienList/transMarketButton");
  mike.Do("tap UIAlienMarketSingleCell[0]/OnBtnBuy");
  mike.Do("until DlgLootInfo/ButtonClose");
  const int gems = mike.Gems();
  // Without a real spend the copy would match from the outset, as SetUp left it at kGems, and the
  // wait below would prove nothing.
  ASSERT_LT(gems, kGems);
  // Both must hold at the same moment, since the Gems can match while the queue is still stored.
  // The checks below tell which of the two failed.
  mike.PlayUntil([&] { return CopyGems(mikeId) == gems && mike.Do("pref Key_UploadQueue")["value"].is_null(); }, 0.5);
  EXPECT_EQ(CopyGems(mikeId), gems) << "the purchase never reached the copy";
  EXPECT_TRUE(mike.Do("pref Key_UploadQueue")["value"].is_null()) << "the queue never emptied";
  EXPECT_FALSE(mike.IsShown("DlgDataVersionSelect"));
  mike.Quit();
}

INSTANTIATE_TEST_SUITE_P(Damaged, AStoredQueue, testing::ValuesIn(kDamagedQueues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
