// A game whose first sign-in can't be made at its start, seen from outside on the real clock: it signs in by itself as
// soon as the server can be reached, with no play, and what a sign-in brings comes then.

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

using std::chrono::steady_clock;

/// A device with a game of its own and no account, behind a wire that can keep the server from it.
class AFirstSignIn : public testing::Test {
 protected:
  AFirstSignIn() { game["player"]["name"] = "Nova"; }

  /// The player whose game the device holds, known once the game has signed in; empty until then.
  static std::string PlayerOf(Device& device) {
    const Json player = device.Do("pref Key_SyncedPlayer")["value"];
    return player.is_string() ? player.get<std::string>() : std::string();
  }

  /// Lets the device stand, playing nothing, with its clock kept to the real one, for at most that many seconds or
  /// until it has signed in. The game's own timers then come no sooner than they would for a player.
  static void Stand(Device& device, double seconds, bool untilSignedIn = false) {
    constexpr double kStep = 0.2;
    const auto start = steady_clock::now();
    for (int step = 1; step * kStep <= seconds && !(untilSignedIn && !PlayerOf(device).empty()); ++step) {
      device.Do("run " + std::to_string(kStep));
      std::this_thread::sleep_until(start + std::chrono::duration<double>(step * kStep));
    }
  }

  static testing::AssertionResult SignsInWithin(Device& device, double seconds) {
    Stand(device, seconds, true);
    if (!PlayerOf(device).empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not signed in within " << seconds << " s";
  }

  /// What the server holds of the device's player under that column.
  static std::string PlayerHolds(Device& device, const char* column) {
    const std::string sql = std::string("SELECT ifnull(") + column + ", '') FROM players WHERE id = ?";
    return ServerHolds(sql.c_str(), PlayerOf(device), std::string());
  }

  /// What the sign-in brings comes: the game's name is settled with the account's details, and the server learns the
  /// app version that the game began with.
  static void ExpectTheSignInsEffects(Device& device) {
    device.PlayUntil(
        [&] { return !PlayerHolds(device, "displayName").empty() && !PlayerHolds(device, "firstAppVersion").empty(); },
        0.2, 10);
    EXPECT_EQ(PlayerHolds(device, "displayName"), "Nova") << "the account's details never loaded";
    EXPECT_FALSE(PlayerHolds(device, "firstAppVersion").empty()) << "the app version never went";
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  test::WireCut wire{backend.Url()};
  Json game = Driver::Fixture("early");
};

TEST_F(AFirstSignIn, WhileTheServerIsDownIsMadeWithinSecondsOfItComingUp) {
  wire.SetDown(true);
  Device device("device", wire.Url(), game);
  Stand(device, 20);
  ASSERT_TRUE(PlayerOf(device).empty());

  wire.SetDown(false);
  EXPECT_TRUE(SignsInWithin(device, 10));
  ExpectTheSignInsEffects(device);
  device.Quit();
}

TEST_F(AFirstSignIn, ThatTimesOutOnAHeldLinkIsMadeOnceFramesPassAgain) {
  wire.CutAt("\"auth.", test::WireCut::Moment::Held);
  Device device("device", wire.Url(), game);
  Stand(device, 20);
  ASSERT_TRUE(wire.HasCut());
  ASSERT_TRUE(PlayerOf(device).empty());

  wire.Release();
  EXPECT_TRUE(SignsInWithin(device, 10));
  ExpectTheSignInsEffects(device);
  device.Quit();
}

}  // namespace
