/*
 * Tests the services that sit on the root node: Game, Usage, the platform filter and the
 * leaderboard manager, along with the parsing of versions. Most tests add a component to a fresh
 * node and then move frames, the virtual clock or the platform's queue by hand, so the order of
 * those steps decides what has happened by the time of a check.
 */
#include "engine/frames.h"
#include "framework/device.h"
#include "framework/game.h"
#include "framework/gc_manager.h"
#include "framework/usage.h"
#include "platform/platform.h"

namespace Tarnwell {
namespace {

using RootServices = WorldTest;

TEST_F(RootServices, TheRootPublishesWhatItCarriesAndOutlivesTheScene) {
  engine::World::RegisterScenes({{"Empty", [](engine::Node&) {}}});
  engine::World::SceneRoot().AddChild("root", [](engine::Node& node) {
    node.Add<Game>();
    node.Add<Usage>();
  });
  // Loading another scene replaces the current one, and the root has to survive that. The manager
  // pointer stays null because the node carries none.
  engine::World::LoadScene("Empty");
  Frame();
  EXPECT_TRUE(Game::instance && Game::usage);
  EXPECT_FALSE(Game::gcManager);
}

TEST_F(RootServices, UsageCountsRunsAndRemembersOnlyTheTimeOfDay) {
  platform::clock::UseVirtual(DateTime(2030, 1, 7, 9, 30));
  EXPECT_TRUE(NewNode().Add<Usage>().isFirstRun);
  // 49 hours lead from 7 January, 9:30 to 9 January, 10:30. The first run is then given as 9:30 on
  // the current day, not on its own date. The last run is the second one, at 10:30.
  platform::clock::AdvanceWallClock(49 * 3600);
  NewNode().Add<Usage>();
  const Usage& third = NewNode().Add<Usage>();
  EXPECT_FALSE(third.isFirstRun);
  EXPECT_EQ(third.runTimeCount, 3);
  EXPECT_EQ(third.firstRunTime, DateTime(2030, 1, 9, 9, 30));
  EXPECT_EQ(third.lastRunTime, DateTime(2030, 1, 9, 10, 30));
}

TEST_F(RootServices, OnlyNodesForAnotherPlatformAreHidden) {
  for (const auto platform : {SupportPlatform::All, SupportPlatform::iOSOnly, SupportPlatform::AndroidOnly}) {
    const auto build = [&](engine::Node& node) { node.Add<PlatformHelper>().platform = platform; };
    EXPECT_EQ(engine::World::SceneRoot().AddChild("node", build).IsActive(), platform != SupportPlatform::iOSOnly);
  }
}

TEST(Version, ComparesNumberByNumberAndAMissingPartRanksLowest) {
  // Parts compare as numbers, so 9 is below 10 although the text would sort the other way. A
  // missing part ranks even below a zero.
  EXPECT_LT(Version::Parse("1.9").value(), Version::Parse("1.10").value());
  EXPECT_LT(Version::Parse("1.2").value(), Version::Parse("1.2.0").value());
  for (const char* bad : {"", "1", "1.2.3.4.5", "1.-2", "1..2", "1.2b"}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

/// Its boards answer at the next poll, and the one named "broken" fails.
class SlowLeaderboards final : public platform::LeaderboardService {
  struct Board final : platform::Leaderboard {
    explicit Board(std::string id) : id(std::move(id)) {}
    std::string Id() const override { return id; }
    // Posting delays the answer until the next poll instead of giving it inside this call. The
    // outcome is worked out now, so the board need not exist by then.
    void LoadScores(std::function<void(bool)> done) override { platform::Post(std::bind(done, id != "broken")); }
    int LocalRank() const override { return 4; }
    std::string id;
  };

  std::shared_ptr<platform::Leaderboard> Create(const std::string& id) override {
    return id == "unknown" ? nullptr : std::make_shared<Board>(id);
  }
};

TEST_F(RootServices, LeaderboardsLoadOneAtATimeAndAFailureIsSkipped) {
  int changes = 0;
  GCManager& manager = NewNode().Add<GCManager>();
  manager.service = std::make_shared<SlowLeaderboards>();
  manager.leaderboardIDs = {"weekly", "broken", "unknown", "total"};
  manager.actionOnLeaderboardChanged = [&] { ++changes; };
  // One round answers one load: weekly succeeds, broken fails without a change, and total succeeds
  // in the third round because unknown has no board to wait for. The fourth round shows that
  // nothing is loaded twice.
  for (const int expected : {1, 1, 2, 2}) {
    Frames(5);
    platform::Poll();
    EXPECT_EQ(changes, expected);
  }
  EXPECT_EQ(manager.GetRank("total"), 4);
  EXPECT_EQ(manager.GetRank("broken"), -1);
}

}  // namespace
}  // namespace Tarnwell
