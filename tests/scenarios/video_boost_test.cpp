// A watched video boost doubles the ship's speed for its hours, whatever the start or reload that comes between: the
// speed shown and the speed flown, which pays.

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

/// The speed shown, and the distance flown over a few seconds of play by the second.
struct Speed {
  std::string shown;
  double flown;
};

void PrintTo(const Speed& speed, std::ostream* out) {
  *out << speed.shown << ", flying " << speed.flown << " a second";
}

Speed SpeedOf(DriverProcess& device) {
  constexpr double kSeconds = 5;
  const auto distance = [&device] { return std::stod(device.State()["ship"]["totalDistance"].get<std::string>()); };
  const double before = distance();
  device.Do("run " + std::to_string(kSeconds));
  const double after = distance();
  return {device.Text("HUD/textSpeed"), (after - before) / kSeconds};
}

/// The same figure shown, and the same speed flown, to a hundredth.
testing::Matcher<const Speed&> Same(const Speed& speed) {
  return testing::AllOf(testing::Field("shown", &Speed::shown, speed.shown),
                        testing::Field("flown", &Speed::flown, testing::DoubleNear(speed.flown, speed.flown * 0.01)));
}

void WatchTheBoost(Device& device) {
  device.Tap("UIMenuBar/menuTglShop");
  device.Do("tap UIShopAdBoostCell/btnWatch");
  device.Do("until AdOverlay");
  device.Do("gone AdOverlay 6");
  device.Tap("UIMenuBar/menuTglShop");
}

/// Where a device started again finds its backend.
struct Restart {
  const char* name;
  /// The backend's address, given one that the test hosts and a relay in front of it whose answers take 5 s. None is
  /// the game's own built-in backend.
  std::function<std::string(const server::Server&, const test::WireCut&)> server;
};

void PrintTo(const Restart& restart, std::ostream* out) { *out << restart.name; }

class AVideoBoost : public testing::TestWithParam<Restart> {
 protected:
  AVideoBoost() { slow.SetLatency(std::chrono::milliseconds(2500)); }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  test::WireCut slow{backend.Url()};
};

TEST_P(AVideoBoost, DoublesTheSpeedAfterARestart) {
  Speed boosted;
  {
    Device device("device", backend, Driver::Fixture("middle"));
    const Speed unboosted = SpeedOf(device);
    WatchTheBoost(device);
    boosted = SpeedOf(device);
    ASSERT_NEAR(boosted.flown, unboosted.flown * 2, unboosted.flown * 0.01);
    ASSERT_NE(boosted.shown, unboosted.shown);
    device.Quit();
  }
  // The game plays on while the network answers, as the program does, rather than wait for it frame by frame.
  DriverProcess device(test::TempFolder() / "device",
                       {"--server", GetParam().server(backend, slow), "--now", platform::clock::WorldUtcNow().ToIso()});
  device.Do("patience 0");
  device.Do("until PlayScene");
  EXPECT_THAT(SpeedOf(device), Same(boosted)) << "at the start";
  device.PlayInRealTime(8);
  EXPECT_THAT(SpeedOf(device), Same(boosted)) << "once the server has answered";
  device.Quit();
}

INSTANTIATE_TEST_SUITE_P(Starts, AVideoBoost,
                         testing::Values(Restart{"WithoutAServer",
                                                 [](const auto&, const auto&) { return "http://127.0.0.1:9"; }},
                                         Restart{"WithAServerThatAnswersAfterFiveSeconds",
                                                 [](const auto&, const test::WireCut& slow) { return slow.Url(); }},
                                         Restart{"WithTheBuiltInBackend", [](const auto&, const auto&) { return ""; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AVideoBoostOnADevice, DoublesTheSpeedOfTheCloudGameThatItLoads) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  Device a("a", backend, Driver::Fixture("middle"));
  a.Bind();
  WatchTheBoost(a);
  const Speed boosted = SpeedOf(a);

  // The other device takes the game on, and leaves it in the cloud.
  Device b("b", backend, Driver::Fixture("early"));
  b.LogIn();
  b.Quit();
  a.Await("until DlgDataVersionSelect");
  a.Reload("DlgDataVersionSelect/OnBtnUseServer");
  EXPECT_THAT(SpeedOf(a), Same(boosted));
  a.Quit();
}

}  // namespace
