// A login or a bind that the player starts while the game's first sign-in is still on its way, seen from outside on
// the real clock: each ends as it does when that sign-in has landed before, whatever the order and the pace in which
// the replies come, and a sign-in that times out says that the server can't be reached.

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test::WireCut;

/// The account's cloud game, and the fresh game on the device, which the player spends some of.
constexpr int kGemsOfTheAccount = 7777;
constexpr int kGemsOfTheDevice = 3000;
constexpr char kUnreachable[] = "Can't reach the server";
constexpr char kFirstSignIn[] = "\"auth.device\"";

enum class Step { LogIn, Bind };

/// How the first sign-in goes on its way while the player logs in or binds.
struct Race {
  const char* name;
  Step step;
  /// `Held`: the sign-in waits before the server. `TheRepliesHeld`: the server has answered it, and its answer waits.
  WireCut::Moment held;
  /// How far apart what was held goes on: 0 for all at once.
  milliseconds apart;
  /// The game is killed once the replies to both its sign-in and the player's step have come, and started again.
  bool killed = false;
};

void PrintTo(const Race& race, std::ostream* out) { *out << race.name; }

/// A fresh device, which has never signed in, starts while the server is down. The server comes up with the device's
/// first sign-in held on the wire, and meanwhile the player buys something with Gems.
class FirstSignInUnderWay : public testing::Test {
 protected:
  /// Gives the account a cloud game, bound on a device of its own.
  void MakeTheAccount() {
    Json game = Driver::Fixture("middle");
    game["player"]["rmb"] = std::to_string(kGemsOfTheAccount);
    Device other("other", backend, game);
    other.Bind();
    account = other.PlayerId();
    other.Quit();
    ASSERT_EQ(CopyGems(account), kGemsOfTheAccount);
  }

  /// Starts the device, and holds `request` as `held` says. Answers the Gems that it has after its purchase, which it
  /// makes once that request is held or the device has signed in.
  int StartHolding(const char* request, WireCut::Moment held) {
    wire.SetDown(true);
    Json game = Driver::Fixture("early");
    game["player"]["rmb"] = std::to_string(kGemsOfTheDevice);
    device = std::make_unique<Device>("device", wire.Url(), game);
    // Its frames don't wait for what the wire holds, and the game's clock is kept to the real one meanwhile.
    device->Do("patience 0");
    wire.CutAt(request, held);
    wire.SetDown(false);
    EXPECT_TRUE(Stand([&] { return wire.HasCut() || device->Do("pref Key_SyncedPlayer")["value"].is_string(); }))
        << "the device never signed in";
    device->Tap("UIMenuBar/menuTglShop");
    for (int cell = 0; device->IsShown("UIShopSkillCell[" + std::to_string(cell) + "]"); ++cell) {
      const std::string path = "UIShopSkillCell[" + std::to_string(cell) + "]";
      if (device->Text(path + "/textName") == "Solar Wind") device->Tap(path + "/btnBuy");
    }
    device->Tap("UIMenuBar/menuTglShop");
    const int gems = device->Gems();
    EXPECT_LT(gems, kGemsOfTheDevice) << "nothing was bought";
    return gems;
  }

  /// The player logs in to the account, or binds it to the device's game, as a player does.
  void Begin(Step step) {
    if (step == Step::Bind) {
      device->StartBind(kAddress);
      return device->Tap("DlgBindAccount/btnBind");
    }
    device->StartLogIn(kAddress);
    device->Tap("DlgChangeAccount/btnLogin");
    // A player told that the game can't be saved in the cloud logs in anyway.
    if (device->IsShown("Dialog/ButtonConfirm")) device->Tap("Dialog/ButtonConfirm");
  }

  /// Plays on with the game's clock kept to the real one, for at most `seconds` or until `done` holds, and says
  /// whether it does.
  bool Stand(const std::function<bool()>& done, double seconds = 40) {
    constexpr double kStep = 0.2;
    const auto start = steady_clock::now();
    for (int step = 1; step * kStep <= seconds; ++step) {
      if (done()) return true;
      device->Do("run " + std::to_string(kStep));
      std::this_thread::sleep_until(start + std::chrono::duration<double>(step * kStep));
    }
    return done();
  }

  bool Alerted() { return device->IsShown("Dialog/TextContent"); }

  /// The device's own player, whom the server made at its first sign-in.
  std::string DevicePlayer() { return ServerHolds("SELECT id FROM players WHERE id != ?", account, std::string()); }

  /// As with the server up from the start: the account's game on the device, with no question and no dialog of the
  /// login left open, and the game that the device played in its own player's copy.
  void ExpectTheAccountsGame(int gemsPlayed) {
    device->PlayUntil([&] { return device->Gems() == kGemsOfTheAccount || device->IsShown("DlgDataVersionSelect"); });
    device->Do("run 1");
    EXPECT_EQ(device->PlayerId(), account);
    EXPECT_EQ(device->Do("pref Key_CurrentAccount")["value"], kAddress);
    EXPECT_EQ(device->Gems(), kGemsOfTheAccount) << "the device kept the game that it played";
    EXPECT_FALSE(device->IsShown("DlgDataVersionSelect")) << "the player was asked which game to keep";
    for (const char* dialog : {"DlgChangeAccount", "DlgAccountSetting", "DlgSetting", "DlgFinishSwitch"}) {
      EXPECT_FALSE(device->IsShown(dialog)) << dialog << " is still open";
    }
    EXPECT_EQ(CopyGems(account), kGemsOfTheAccount) << "the account's cloud game was replaced";
    EXPECT_EQ(CopyGems(DevicePlayer()), gemsPlayed) << "what the device played is not in its own player's copy";
  }

  /// As with the server up from the start: the device's own player has the account and the game that it played, which
  /// its copy holds, and no question is asked.
  void ExpectBound(int gemsPlayed) {
    const std::string player = device->PlayerId();
    device->PlayUntil([&] { return CopyGems(player) == gemsPlayed; });
    EXPECT_EQ(ServerHolds("SELECT ifnull(userName, '') FROM players WHERE id = ?", player, std::string()), kAddress);
    EXPECT_EQ(device->Do("pref Key_CurrentAccount")["value"], kAddress);
    EXPECT_EQ(device->Gems(), gemsPlayed);
    EXPECT_EQ(CopyGems(player), gemsPlayed) << "the copy doesn't hold the game that the device played";
    EXPECT_FALSE(device->IsShown("DlgDataVersionSelect")) << "the player was asked which game to keep";
    EXPECT_FALSE(device->IsShown("DlgBindAccount")) << "the bind's dialog is still open";
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  WireCut wire{backend.Url()};
  std::unique_ptr<Device> device;
  std::string account;
};

class ALoginOrABindDuringIt : public FirstSignInUnderWay, public testing::WithParamInterface<Race> {};

TEST_P(ALoginOrABindDuringIt, EndsAsOnceItHasLanded) {
  const Race& race = GetParam();
  if (race.step == Step::LogIn) {
    ASSERT_NO_FATAL_FAILURE(MakeTheAccount());
  }
  const int gemsPlayed = StartHolding(kFirstSignIn, race.held);
  // What the kill takes is only what any kill takes: the purchase has been saved on the device.
  if (race.killed) device->Do("run 11");
  Begin(race.step);
  ASSERT_FALSE(Alerted()) << device->Text("Dialog/TextContent");

  device->Do("patience 2");
  wire.Release(race.apart);
  if (race.killed) {
    EXPECT_TRUE(device->PlayUntil([&] { return device->Do("pref Key_CurrentAccount")["value"] == kAddress; }));
    device->Kill();
    device = std::make_unique<Device>("device", wire.Url());
  } else if (race.step == Step::Bind) {
    ASSERT_TRUE(device->PlayUntil([&] { return Alerted(); })) << "the bind never ended";
    EXPECT_THAT(device->Text("Dialog/TextContent"), testing::HasSubstr("Account linked"));
    device->Tap("Dialog/ButtonConfirm");
  }
  if (race.step == Step::LogIn) {
    ExpectTheAccountsGame(gemsPlayed);
  } else {
    ExpectBound(gemsPlayed);
  }
  device->Quit();
}

constexpr milliseconds kAtOnce{0};
constexpr milliseconds kOneAtATime{400};

INSTANTIATE_TEST_SUITE_P(
    Races, ALoginOrABindDuringIt,
    testing::Values(Race{"LogInHeldBeforeTheServer", Step::LogIn, WireCut::Moment::Held, kAtOnce},
                    Race{"LogInHeldBeforeTheServerOneAtATime", Step::LogIn, WireCut::Moment::Held, kOneAtATime},
                    Race{"LogInHeldAfterItsAnswer", Step::LogIn, WireCut::Moment::TheRepliesHeld, kAtOnce},
                    Race{"LogInHeldAfterItsAnswerOneAtATime", Step::LogIn, WireCut::Moment::TheRepliesHeld,
                         kOneAtATime},
                    Race{"LogInKilledAfterBothReplies", Step::LogIn, WireCut::Moment::Held, kAtOnce, true},
                    Race{"BindHeldBeforeTheServer", Step::Bind, WireCut::Moment::Held, kAtOnce},
                    Race{"BindHeldBeforeTheServerOneAtATime", Step::Bind, WireCut::Moment::Held, kOneAtATime},
                    Race{"BindHeldAfterItsAnswer", Step::Bind, WireCut::Moment::TheRepliesHeld, kAtOnce},
                    Race{"BindHeldAfterItsAnswerOneAtATime", Step::Bind, WireCut::Moment::TheRepliesHeld, kOneAtATime},
                    Race{"BindKilledAfterBothReplies", Step::Bind, WireCut::Moment::TheRepliesHeld, kAtOnce, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// What is held past its time-out while the player logs in or binds.
struct TimeOut {
  const char* name;
  Step step;
  const char* held;
};

void PrintTo(const TimeOut& row, std::ostream* out) { *out << row.name; }

class ASignInHeldPastItsTimeOut : public FirstSignInUnderWay, public testing::WithParamInterface<TimeOut> {};

TEST_P(ASignInHeldPastItsTimeOut, SaysThatTheServerCantBeReached) {
  const TimeOut& row = GetParam();
  if (row.step == Step::LogIn) {
    ASSERT_NO_FATAL_FAILURE(MakeTheAccount());
  }
  const int gemsPlayed = StartHolding(row.held, WireCut::Moment::Held);
  Begin(row.step);
  ASSERT_TRUE(Stand([&] { return Alerted(); })) << "the player was never told";
  EXPECT_THAT(device->Text("Dialog/TextContent"), testing::HasSubstr(kUnreachable));
  EXPECT_EQ(device->Gems(), gemsPlayed) << "the device lost its game";
  device->Kill();
}

INSTANTIATE_TEST_SUITE_P(TimeOuts, ASignInHeldPastItsTimeOut,
                         testing::Values(TimeOut{"LogInDuringTheFirstSignIn", Step::LogIn, kFirstSignIn},
                                         TimeOut{"TheLoginsOwnSignIn", Step::LogIn, "\"auth.password\""},
                                         TimeOut{"BindDuringTheFirstSignIn", Step::Bind, kFirstSignIn},
                                         TimeOut{"TheBindsOwnRequest", Step::Bind, "\"newPassword\""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
