// What Gems buy reaches the copy with their price, even what lands a moment after the purchase, so that a device that
// logs in next goes on with both.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "scenarios/devices.h"

namespace {

constexpr int kGems = 5000;

/// The Coins of a player's copy on the server.
double CopyCoins(const std::string& playerId) {
  const Json coins = CopyHolds(playerId, "player.coin");
  return coins.is_string() ? std::stod(coins.get<std::string>()) : -1;
}

/// Opens the shop and taps the buy button of the skill cell of that name. Each purchase ends with its tap.
void BuyInTheShop(Device& device, const std::string& name) {
  device.Tap("UIMenuBar/menuTglShop");
  for (int cell = 0;; ++cell) {
    const std::string path = "UIShopSkillCell[" + std::to_string(cell) + "]";
    ASSERT_TRUE(device.IsShown(path)) << "the shop has no " << name;
    if (device.Text(path + "/textName") != name) continue;
    device.Do("tap " + path + "/btnBuy");
    return;
  }
}

/// Casts the first skill of the skill bar, and plays on until it cools down.
void CoolTheFirstSkill(Device& device) {
  device.Tap("UIMenuBar/menuTglSkill");
  device.Tap("UIMenuBar/menuTglSkill");
  device.Tap("UISkillButton[0]");
  device.Do("run 31");
}

struct Purchase {
  const char* name;
  std::function<void(Device&)> prepare;
  std::function<void(Device&)> buy;
};

void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

/// Ada plays her game with Gems to spend, in flight.
class GemPurchases : public testing::TestWithParam<Purchase> {
 protected:
  void SetUp() override {
    Json game = Driver::Fixture("middle");
    game["player"]["rmb"] = std::to_string(kGems);
    ada.emplace("ada", backend, game);
    ada->Bind();
    adaId = ada->PlayerId();
    ada->TapSky(1);  // A ship that stands is launched.
    ada->Do("run 11");
  }

  /// The Coins that the game earns in 3 s, now.
  double IncomeOf3Seconds() {
    const double before = ada->Coins();
    ada->Do("run 3");
    return ada->Coins() - before;
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  std::optional<Device> ada;
  std::string adaId;
};

TEST_P(GemPurchases, TheCopyHoldsWhatTheyBoughtWithinThreeSecondsAndASecondDeviceHasIt) {
  const Purchase& purchase = GetParam();
  if (purchase.prepare) purchase.prepare(*ada);
  const double incomeBefore = IncomeOf3Seconds();
  purchase.buy(*ada);
  ASSERT_LT(ada->Gems(), kGems) << "nothing was bought";
  ada->Do("run 3");
  const double coins = ada->Coins();
  const int gems = ada->Gems();
  // The copy trails the device by what it earned since its write was read: 3 s, and the frames of the write's way.
  const double income = 1.1 * std::max(incomeBefore, IncomeOf3Seconds());
  // What was sent in those 3 s may still be on its way to the server's database.
  WaitInRealTime([&] { return CopyGems(adaId) == gems && CopyCoins(adaId) >= coins - income; },
                 [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }, 5);
  EXPECT_EQ(CopyGems(adaId), gems);
  EXPECT_GE(CopyCoins(adaId), coins - income) << "the device has " << coins;
  EXPECT_LE(CopyCoins(adaId), coins);
  ada->Kill();

  Device other("other", backend, Driver::Fixture("early"));
  other.LogIn();
  EXPECT_EQ(other.Gems(), gems);
  EXPECT_GE(other.Coins(), coins - income) << "the first device had " << coins;
  other.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, GemPurchases,
    testing::Values(Purchase{"GemExchange", {}, [](Device& d) { BuyInTheShop(d, "Gem Exchange"); }},
                    Purchase{"Wormhole", {}, [](Device& d) { BuyInTheShop(d, "Wormhole"); }},
                    Purchase{"StarGate", {}, [](Device& d) { BuyInTheShop(d, "Star Gate"); }},
                    Purchase{"SolarWind", {}, [](Device& d) { BuyInTheShop(d, "Solar Wind"); }},
                    Purchase{"Recharge", CoolTheFirstSkill, [](Device& d) { BuyInTheShop(d, "Recharge"); }},
                    Purchase{"ASkillMadeReady", CoolTheFirstSkill,
                             [](Device& d) {
                               d.Tap("UISkillButton[0]");
                               d.Do("until DlgClearSkillCD");
                               d.Do("run 0.5");
                               d.Do("tap DlgClearSkillCD/OnBtnBuy");
                             }},
                    Purchase{"AnAlienOnTheMarket",
                             {},
                             [](Device& d) {
                               d.Tap("UIMenuBar/menuTglAlien");
                               d.Tap("UIAlienList/transMarketButton");
                               d.Do("tap UIAlienMarketSingleCell[0]/OnBtnBuy");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
