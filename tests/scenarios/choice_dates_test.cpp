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
  {
    Device b("b", backend, Driver::Fixture("early"));
    b.LogIn();
    b.Do("run 10");
    b.Quit();
  }
  Device a("a", backend);
  a.Do("until DlgDataVersionSelect 10");
  // The game beneath the question saves as it flies on, which is no play of the player's.
  a.Do("run 15");
  const std::string device = a.Text("DlgDataVersionSelect/txtLocalDataVer");
  const std::string cloud = a.Text("DlgDataVersionSelect/txtServerDataVer");
  // The leaving's save came a moment after the stamp read before it.
  EXPECT_THAT(device, testing::AnyOf(SavedLine(leftA), SavedLine(leftA.AddSeconds(1))));
  EXPECT_LT(device, cloud) << "the cloud holds the later play";
  a.Quit();
}

}  // namespace
