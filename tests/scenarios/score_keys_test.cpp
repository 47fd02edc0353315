#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "driver/driver.h"
#include "platform/files.h"
#include "scenarios/devices.h"
#include "server/server.h"
#include "support/test_support.h"
#include "support/wire_cut.h"

namespace {

/// The humans that one return to Earth from the game of `Game()` brings.
constexpr double kHumansOfAReturn = 2400;

/// A game that can return to Earth at once, given to a device at each of its starts.
Json Game() { return Driver::Fixture("middle"); }

/// One step of a play across data folders: a return to Earth on a device, or, with `copyTo`, the copy of its data
/// folder over another one, as a backup, a backup put back, or a second machine.
struct Step {
  const char* device;
  const char* copyTo = nullptr;
};

struct FolderPlay {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const FolderPlay& play, std::ostream* out) { *out << play.name; }

void CopyFolder(const std::string& from, const std::string& to) {
  std::filesystem::remove_all(test::TempFolder() / to);
  std::filesystem::copy(test::TempFolder() / from, test::TempFolder() / to, std::filesystem::copy_options::recursive);
}

class ScoreKeys : public testing::Test {
 protected:
  /// Starts a device on a game that can return to Earth. When it is asked which game to keep, it makes that choice,
  /// and after the cloud's game it starts again on one that can return.
  std::unique_ptr<Device> StartReadyToReturn(const std::string& name, Choice choice) {
    auto device = std::make_unique<Device>(name, backend, Game());
    device->Do("run 3");
    if (!AnswerIfAsked(*device, choice)) return device;
    device->Quit();
    device = std::make_unique<Device>(name, backend, Game());
    device->Do("run 3");
    EXPECT_FALSE(device->IsShown("DlgDataVersionSelect")) << name << " was asked again";
    return device;
  }

  /// Whether the device was asked, and so took the cloud's game.
  static bool AnswerIfAsked(Device& device, Choice choice) {
    if (!device.IsShown("DlgDataVersionSelect")) return false;
    if (choice == Choice::ThisDevice) {
      device.Tap("DlgDataVersionSelect/OnBtnUseLocal");
      device.Do("run 3");
      return false;
    }
    device.Reload("DlgDataVersionSelect/OnBtnUseServer");
    return true;
  }

  /// Returns to Earth on the device, and answers the ask that its upload may bring. Gives the player who returned.
  std::string ReturnToEarthOn(const std::string& name, Choice choice) {
    const auto device = StartReadyToReturn(name, choice);
    device->ReturnToEarth();
    device->Tap("DlgHumanTransfered/ButtonConfirm");
    device->Do("run 3");
    AnswerIfAsked(*device, choice);
    const std::string playerId = device->PlayerId();
    device->Quit();
    return playerId;
  }

  /// Opens the boards, which send a pending score at the latest, and expects the device to hold no score then.
  static void SendThePendingScore(Device& device) {
    device.Do("until Canvas/Leaderboard");
    device.Tap("Canvas/Leaderboard");
    device.Do("run 3");
    EXPECT_EQ(device.Do("pref Key_HistoryHuman")["value"], 0) << "the score is still pending";
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
};

class AScoreOnACopy : public ScoreKeys, public testing::WithParamInterface<std::tuple<FolderPlay, Choice>> {};

/// Every return to Earth counts once on the boards, whichever data folder it was made on and whichever game the
/// player keeps when asked.
TEST_P(AScoreOnACopy, CountsAsMuchAsAnyOther) {
  const auto& [play, choice] = GetParam();
  std::string playerId;
  int returns = 0;
  for (const Step& step : play.steps) {
    if (step.copyTo) {
      CopyFolder(step.device, step.copyTo);
      continue;
    }
    const std::string returned = ReturnToEarthOn(step.device, choice);
    if (playerId.empty()) playerId = returned;
    ASSERT_EQ(returned, playerId) << step.device << " plays as another player";
    ++returns;
  }
  EXPECT_EQ(TotalScore(playerId), returns * kHumansOfAReturn);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AScoreOnACopy,
    testing::Combine(testing::Values(FolderPlay{"PutBackFromABackup",
                                                {{"a"}, {"a", "backup"}, {"a"}, {"a"}, {"backup", "a"}, {"a"}, {"a"}}},
                                     FolderPlay{"CopiedToASecondMachine",
                                                {{"a"}, {"a", "b"}, {"a"}, {"b"}, {"a"}, {"b"}}}),
                     testing::Values(Choice::ThisDevice, Choice::TheCloud)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Choice::ThisDevice ? "ThisDevice" : "TheCloud");
    });

/// The reply to a return's score is lost, and the data folder is copied while the score is still pending: sent again
/// from the folder and from its copy, it counts once, and the next return counts in full.
TEST_F(ScoreKeys, AScoreWhoseReplyWasLostCountsOnceHoweverOftenItIsSent) {
  test::WireCut wire{backend.Url()};
  std::string playerId;
  {
    Device device("a", wire.Url(), Game());
    playerId = device.PlayerId();
    device.OpenReturnToEarth();
    wire.CutAt("\"Prestige\"", test::WireCut::Moment::AfterTheRequest);
    device.Do("tap DlgReturnEarth/OnBtnReturnEarth");
    ASSERT_TRUE(PlayUntilCut(device, wire));
    device.Kill();
  }
  CopyFolder("a", "b");
  {
    Device device("a", backend);
    device.Await("until DlgHumanTransfered");  // The return that the kill cut short ends.
    device.Tap("DlgHumanTransfered/ButtonConfirm");
    device.TapSky(1);  // The new voyage sets out, and the controls come in.
    SendThePendingScore(device);
    device.Quit();
  }
  {
    // The copy ends the same return, and its game is older than the one uploaded since.
    Device copy("b", backend);
    copy.Await("until DlgHumanTransfered");
    copy.Tap("DlgHumanTransfered/ButtonConfirm");
    copy.Await("until DlgDataVersionSelect");
    copy.Tap("DlgDataVersionSelect/OnBtnUseLocal");
    copy.TapSky(1);
    SendThePendingScore(copy);
    copy.Quit();
  }
  EXPECT_EQ(TotalScore(playerId), kHumansOfAReturn);

  EXPECT_EQ(ReturnToEarthOn("a", Choice::ThisDevice), playerId);
  EXPECT_EQ(TotalScore(playerId), 2 * kHumansOfAReturn) << "the next return";
}

}  // namespace
