// "Choose your game" dates each side by when its game was saved: the cloud's by its copy, the device's by its own last
// save, so that a player who moves between two devices sees which holds the later play.

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "scenarios/devices.h"

namespace {

/// How the dialog writes a moment of the game's clock, in English.
std::string SavedLine(DateTime utc) { return "Saved: " + utc.ToLocalTime().ToString(); }

/// B logs in to the player that A made, plays, and leaves its game in the cloud.
void LeaveAGameInTheCloudOnB(const server::Server& backend) {
  Device b("b", backend, Driver::Fixture("early"));
  b.LogIn();
  b.Do("run 10");
  b.Quit();
}

TEST(ChooseYourGame, DatesTheDevicesGameByItsLastSaveOnTheDevice) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  DateTime leftA;
  {
    Device a("a", backend, Driver::Fixture("middle"));
    a.Bind();
    a.Do("run 1");
    leftA = DateTime::FromBinary(a.State()["player"]["dateLastSave"].get<int64_t>());
    a.Quit();
  }
  // The other device takes the game on later, by the server's clock too, plays and leaves its game in the cloud.
  while (platform::clock::WorldUtcNow() < leftA.AddSeconds(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  LeaveAGameInTheCloudOnB(backend);
  Device a("a", backend);
  a.Await("until DlgDataVersionSelect");
  // The game beneath the question saves as it flies on, which is no play of the player's.
  a.Do("run 15");
  const std::string device = a.Text("DlgDataVersionSelect/txtLocalDataVer");
  const std::string cloud = a.Text("DlgDataVersionSelect/txtServerDataVer");
  // The leaving's save came a moment after the stamp read before it.
  EXPECT_THAT(device, testing::AnyOf(SavedLine(leftA), SavedLine(leftA.AddSeconds(1))));
  EXPECT_LT(device, cloud) << "the cloud holds the later play";
  a.Quit();
}

/// A is asked about B's copy, its game saves beneath the question, and B writes again: the question now shows B's newer
/// copy, and the device's side still the game as it stood when A was first asked.
TEST(ChooseYourGame, KeepsTheDevicesDateWhenAskedAgainAboutANewerCopy) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  {
    Device a("a", backend, Driver::Fixture("middle"));
    a.Bind();
    a.Quit();
  }
  LeaveAGameInTheCloudOnB(backend);
  Device a("a", backend);
  a.Await("until DlgDataVersionSelect");
  const std::string firstAsked = a.Text("DlgDataVersionSelect/txtLocalDataVer");
  const auto storedSave = [&a] {
    const Json stored = Json::parse(a.Do("pref Key_GameData")["value"].get<std::string>());
    return SavedLine(DateTime::FromBinary(stored["player"]["dateLastSave"].get<int64_t>()));
  };
  a.Do("run 15");
  ASSERT_NE(storedSave(), firstAsked) << "the game beneath the question never saved";

  const std::string cloud = a.Text("DlgDataVersionSelect/txtServerDataVer");
  // B writes again a few seconds on, by the server's clock, which dates the copy.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  {
    Device b("b", backend);
    b.TapSky(2);
    b.Do("run 2");
    b.Quit();
  }
  ASSERT_TRUE(a.PlayUntil([&] { return a.Text("DlgDataVersionSelect/txtServerDataVer") != cloud; }))
      << "never asked about B's newer copy";
  EXPECT_EQ(a.Text("DlgDataVersionSelect/txtLocalDataVer"), firstAsked);
  a.Quit();
}

}  // namespace
