// What a player leaves on a device, by leaving the game or by what the server hands out once, reaches the copy, so that
// their other device, or a new one, goes on with it.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/driver.h"
#include "driver/real_wait.h"
#include "scenarios/devices.h"
#include "support/test_support.h"
#include "support/wire_cut.h"

namespace {

using testing::ElementsAre;

/// The levels of the engines in a ship's section.
std::vector<int> EngineLevels(const Json& ship) {
  std::vector<int> levels;
  for (const Json& engine : ship["engines"]) levels.push_back(engine["level"]);
  return levels;
}

std::vector<int> CopyEngineLevels(const std::string& playerId) {
  const std::string ship = ServerHolds("SELECT json_extract(document, '$.ship') FROM saves WHERE player = ?", playerId,
                                       std::string("{\"engines\": []}"));
  return EngineLevels(Json::parse(ship));
}

/// Buys levels of the first engine with Coins, one at a time, which the game does not write to the copy by itself.
void UpgradeEngine(Device& device, int levels) {
  device.Tap("UIMenuBar/menuTglEngine");
  for (int level = 0; level < levels; ++level) device.Tap("UIEngineCell[0]/btnUpgrade");
  device.Tap("UIMenuBar/menuTglEngine");
}

/// Ada plays one game on two devices, and on a third that she logs in from later.
class Leaving : public testing::Test {
 protected:
  void SetUp() override {
    Device first("first", wire.Url(), Driver::Fixture("early"));
    first.Bind();
    adaId = first.PlayerId();
    first.Quit();
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  test::WireCut wire{backend.Url()};
  std::string adaId;
};

TEST_F(Leaving, WhatTheOtherDeviceLeftIsWhereTheFirstGoesOn) {
  std::vector<int> left;
  {
    Device second("second", wire.Url(), Driver::Fixture("early"));
    second.LogIn();
    ASSERT_EQ(second.PlayerId(), adaId);
    second.TapSky(1);      // The ship is launched.
    second.Do("run 100");  // For the Coins.
    UpgradeEngine(second, 12);
    second.Do("run 60");
    left = EngineLevels(second.State()["ship"]);
    ASSERT_NE(CopyEngineLevels(adaId), left);
    second.Quit();
  }
  EXPECT_EQ(CopyEngineLevels(adaId), left);

  Device first("first", wire.Url());
  ASSERT_NO_THROW(first.Await("until DlgDataVersionSelect")) << "the first device is not asked";
  first.Reload("DlgDataVersionSelect/OnBtnUseServer");
  EXPECT_EQ(EngineLevels(first.State()["ship"]), left);
  EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
  first.Quit();
}

/// How the server cannot be reached when the player leaves.
enum class Unreachable { NothingListens, TheServerIsDown, TheLinkHolds };

class LeavingUnreachable : public Leaving, public testing::WithParamInterface<Unreachable> {};

TEST_P(LeavingUnreachable, TakesNoLongerThanTheBoundAndWhatItLeftGoesAtTheNextStart) {
  const Unreachable unreachable = GetParam();
  if (unreachable == Unreachable::TheServerIsDown) wire.SetDown(true);
  int taps = 0;
  {
    Device first("first", unreachable == Unreachable::NothingListens ? kNoServer : wire.Url());
    first.TapSky(4);
    taps = first.Game().second;
    if (unreachable == Unreachable::TheLinkHolds) wire.CutAt("\"UploadData", test::WireCut::Moment::Held);
    first.Do("log");  // The server that cannot be reached is reported.
    const auto start = std::chrono::steady_clock::now();
    first.Quit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bound is 2 s; the rest is for the world to end on a busy machine.
    EXPECT_LT(seconds, 3.5);
    if (unreachable == Unreachable::TheLinkHolds) {
      EXPECT_TRUE(wire.HasCut()) << "nothing was sent";
    }
  }
  ASSERT_LT(CopyTaps(adaId), taps);
  wire.SetDown(false);
  wire.Disarm();
  wire.Release();

  Device first("first", wire.Url());
  first.PlayUntil([&] { return CopyTaps(adaId) == taps; });
  EXPECT_EQ(CopyTaps(adaId), taps);
  EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
  first.Quit();
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeavingUnreachable,
                         testing::Values(Unreachable::NothingListens, Unreachable::TheServerIsDown,
                                         Unreachable::TheLinkHolds),
                         [](const auto& info) {
                           switch (info.param) {
                             case Unreachable::NothingListens:
                               return std::string("NothingListens");
                             case Unreachable::TheServerIsDown:
                               return std::string("TheServerIsDown");
                             case Unreachable::TheLinkHolds:
                               break;
                           }
                           return std::string("TheLinkHolds");
                         });

/// Leaving with the server up waits for the copy to hold the play, and for no more.
TEST_F(Leaving, AQuitWithTheServerUpEndsAsSoonAsTheCopyHoldsThePlay) {
  Device first("first", wire.Url());
  first.TapSky(4);
  const int taps = first.Game().second;
  ASSERT_LT(CopyTaps(adaId), taps);
  const auto start = std::chrono::steady_clock::now();
  first.Quit();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(CopyTaps(adaId), taps);
  // 2 s is how long the quit waits at the most for a server that does not answer.
  EXPECT_LT(seconds, 2) << "the quit waited out its bound although the copy held everything";
}

/// A game put in the background sends what was played at once, without another frame: killed there, as a phone ends
/// an app in the background, it has left its play in the copy.
TEST_F(Leaving, AGameKilledInTheBackgroundHasLeftItsPlayInTheCopy) {
  Device first("first", wire.Url());
  first.TapSky(4);
  const int taps = first.Game().second;
  ASSERT_LT(CopyTaps(adaId), taps);
  first.Do("background");
  const bool landed = WaitInRealTime([&] { return CopyTaps(adaId) == taps; },
                                     [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
  first.Kill();
  EXPECT_TRUE(landed) << "the copy has " << CopyTaps(adaId) << " taps of " << taps;
}

/// A game that is told again of its pause, after a while in the background, writes nothing when the copy holds it as it
/// is: what the device knows the copy to hold spares the write.
TEST_F(Leaving, ASecondNoticeOfThePauseWritesNothingOnceTheCopyHoldsTheGame) {
  Device first("first", wire.Url());
  first.TapSky(4);
  const int taps = first.Game().second;
  first.Do("background");
  const auto idle = [&] { first.Do("idle 0.05"); };
  ASSERT_TRUE(WaitInRealTime(
      [&] { return CopyTaps(adaId) == taps && first.Do("pref Key_UploadQueue")["value"].is_null(); }, idle));
  const int64_t version = CopyVersion(adaId);
  first.Do("sleep 600");  // The device stays in the background.
  first.Do("background");
  first.Do("idle 1");
  EXPECT_EQ(CopyVersion(adaId), version) << "the copy was written again with the game that it held";
  first.Kill();
}

/// What came before the play that the player leaves on the device.
enum class Before {
  /// A write whose reply was lost is sent again after the player played on: the copy holds its first sending.
  AWriteWasSentAgain,
  /// The device lost its key and kept the game as a new account's, and a login gave it back to Ada as it was.
  ALoginGaveAKeptGameBack,
  /// The other device wrote the copy, and the player took it in place of the game on the device.
  ACopyReplacedTheGame,
};

void PrintTo(Before before, std::ostream* out) {
  constexpr const char* kNames[] = {"AWriteWasSentAgain", "ALoginGaveAKeptGameBack", "ACopyReplacedTheGame"};
  *out << kNames[static_cast<int>(before)];
}

class LeavingAfter : public Leaving, public testing::WithParamInterface<Before> {
 protected:
  /// Plays on the first device, after what the case makes come first.
  void Play(std::optional<Device>& first) {
    switch (GetParam()) {
      case Before::AWriteWasSentAgain:
        first.emplace("first", wire.Url());
        wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::AfterTheRequest);
        UploadNow(*first);
        ASSERT_TRUE(PlayUntilCut(*first, wire));
        first->Do("patience 0.1");  // The lost reply is not waited for at each frame.
        first->TapSky(4);
        wire.DropCutConnections();
        ASSERT_TRUE(first->PlayUntil([&] { return first->Do("pref Key_UploadQueue")["value"].is_null(); }))
            << "the write was never sent again";
        break;
      case Before::ALoginGaveAKeptGameBack:
        std::filesystem::remove_all(test::TempFolder() / "first" / "secrets");
        first.emplace("first", wire.Url());
        ASSERT_TRUE(first->PlayUntil([&] { return first->PlayerId() != adaId; }));
        first->TapSky(4);
        first->LogIn();
        ASSERT_EQ(first->PlayerId(), adaId);
        break;
      case Before::ACopyReplacedTheGame: {
        {
          Device second("second", wire.Url(), Driver::Fixture("early"));
          second.LogIn();
          second.TapSky(2);
          second.Quit();
        }
        first.emplace("first", wire.Url());
        ASSERT_NO_THROW(first->Await("until DlgDataVersionSelect"));
        first->Reload("DlgDataVersionSelect/OnBtnUseServer");
        first->TapSky(4);
        break;
      }
    }
  }
};

TEST_P(LeavingAfter, LeavesThePlayInTheCopy) {
  std::optional<Device> first;
  ASSERT_NO_FATAL_FAILURE(Play(first));
  const int taps = first->Game().second;
  ASSERT_LT(CopyTaps(adaId), taps);
  first->Quit();
  EXPECT_EQ(CopyTaps(adaId), taps) << "the copy lacks the last play";
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeavingAfter,
                         testing::Values(Before::AWriteWasSentAgain, Before::ALoginGaveAKeptGameBack,
                                         Before::ACopyReplacedTheGame),
                         [](const auto& info) { return testing::PrintToString(info.param); });

TEST_F(Leaving, AGiftReadOnALostDeviceIsInTheCopy) {
  int gems = 0;
  {
    MailGems(adaId, "Gift for Ada", 50);
    Device first("first", wire.Url());
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Ada"));
    gems = first.Gems();
    ASSERT_THAT(first.ReadAllMail(), ElementsAre("Gift for Ada"));
    first.Do("run 120");  // Saved, and so acknowledged: the server forgets the mail.
    ASSERT_EQ(first.Gems(), gems + 50);
    first.Kill();
  }
  EXPECT_EQ(CopyGems(adaId), gems + 50);

  Device other("other", wire.Url(), Driver::Fixture("early"));
  other.LogIn();
  EXPECT_EQ(other.Gems(), gems + 50);
  EXPECT_THAT(other.ReadAllMail(), testing::IsEmpty());
  other.Quit();
}

/// Reads the one mail that waits as soon as the mail button shows, and gives its title.
std::string ReadMailAtOnce(Device& device) {
  device.Await("until UIActivity/goEmail");
  device.Do("tap UIActivity/goEmail");
  device.Do("until DlgEmail/OnBtnRead");
  const std::string title = device.Text("DlgEmail/textEmailTitle");
  device.Do("tap DlgEmail/OnBtnRead");
  return title;
}

/// Starts the device again, keeps its own game if it is asked, and reads whatever mail comes.
int GemsOnceStartedAgain(const std::string& name, const std::string& url) {
  Device device(name, url);
  device.Do("run 3");
  if (device.IsShown("DlgDataVersionSelect")) device.Tap("DlgDataVersionSelect/OnBtnUseLocal");
  device.ReadAllMail();
  const int gems = device.Gems();
  device.Quit();
  return gems;
}

/// Logs in to Ada on a new device, reads whatever mail comes, and gives the Gems.
int GemsOfANewDevice(const std::string& url) {
  Device other("other", url, Driver::Fixture("early"));
  other.LogIn();
  other.ReadAllMail();
  const int gems = other.Gems();
  other.Quit();
  return gems;
}

/// A gift read before any save, and the device killed that many seconds after.
class AGiftReadJustBeforeAKill : public Leaving, public testing::WithParamInterface<double> {};

TEST_P(AGiftReadJustBeforeAKill, IsPaidOnceOnANewDeviceAndOnTheKilledOneStartedAgain) {
  MailGems(adaId, "Gift for Ada", 50);
  int gems = 0;
  {
    Device first("first", wire.Url());
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Ada"));
    gems = first.Gems();
    ASSERT_EQ(ReadMailAtOnce(first), "Gift for Ada");
    if (GetParam() > 0) first.Do(fmt::format("run {}", GetParam()));
    first.Kill();
  }
  EXPECT_EQ(GemsOfANewDevice(wire.Url()), gems + 50);
  EXPECT_EQ(GemsOnceStartedAgain("first", wire.Url()), gems + 50);
}

INSTANTIATE_TEST_SUITE_P(Leaving, AGiftReadJustBeforeAKill, testing::Values(0.0, 0.1, 0.5), [](const auto& info) {
  return fmt::format("After{}ms", static_cast<int>(info.param * 1000));
});

/// Something that the server or the store hands out once, with the Gems that it gives.
struct HandedOutOnce {
  const char* name;
  std::function<void(Device& first, const std::string& url)> take;
  int gems;
};

void PrintTo(const HandedOutOnce& grant, std::ostream* out) { *out << grant.name; }

/// Buys the cheapest pack of Gems in the store.
void BuyGemsInTheStore(Device& first, const std::string& /*url*/) {
  first.Tap("UIMenuBar/menuTglShop");
  first.Tap("UIShopList/btnMoreHC");
  first.Do("until DlgShopCell");
  first.Tap("DlgShopCell[0]/OnBtnBuy");
  first.Do("until StoreSheet");
  first.Do("run 0.5");
  first.Do("tap StoreSheet/btnBuy");
  first.Do("gone StoreSheet");
}

/// Ada enters the invitation code of a player on another device, and collects its reward.
void CollectAnInviteReward(Device& first, const std::string& url) {
  Device host("host", url, Driver::Fixture("late"));
  host.Tap("UIActivity/goInviteFriend");
  const std::string line = host.Text("DlgSocialInviteFriend/textInviteCode");
  host.Quit();
  first.Tap("UIActivity/goInviteFriend");
  first.Tap("DlgSocialInviteFriend/btnEnterCode");
  first.Do("type DlgSocialEnterInviteCode/inputCode " + line.substr(line.size() - 6));
  first.Tap("DlgSocialEnterInviteCode/OnBtnOK");
  first.Await("until DlgSocialGetReward/btnCollect");
  first.Do("tap DlgSocialGetReward/btnCollect");
}

class AGrantJustBeforeAKill : public Leaving, public testing::WithParamInterface<HandedOutOnce> {
 protected:
  /// Ada's game is far enough on for invitations.
  void SetUp() override {
    Device first("first", wire.Url(), Driver::Fixture("late"));
    first.Bind();
    adaId = first.PlayerId();
    first.Quit();
  }
};

TEST_P(AGrantJustBeforeAKill, IsPaidOnceOnANewDeviceAndOnTheKilledOneStartedAgain) {
  int gems = 0;
  {
    Device first("first", wire.Url());
    gems = first.Gems();
    GetParam().take(first, wire.Url());
    first.Do("run 0.5");
    ASSERT_EQ(first.Gems(), gems + GetParam().gems);
    first.Kill();
  }
  EXPECT_EQ(GemsOfANewDevice(wire.Url()), gems + GetParam().gems);
  EXPECT_EQ(GemsOnceStartedAgain("first", wire.Url()), gems + GetParam().gems);
}

INSTANTIATE_TEST_SUITE_P(Leaving, AGrantJustBeforeAKill,
                         testing::Values(HandedOutOnce{"AStorePurchase", BuyGemsInTheStore, 100},
                                         HandedOutOnce{"AnInviteReward", CollectAnInviteReward, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// The write that carries a gift is lost on its way, and the device is killed after a save, before the write's reply
/// is given up on: the mail stays on the server until that write lands, so that a new device still has the gift.
TEST_F(Leaving, AGiftWhoseWriteIsLostOnItsWayIsPaidOnceOnANewDeviceAfterAKill) {
  MailGems(adaId, "Gift for Ada", 50);
  int gems = 0;
  {
    Device first("first", wire.Url());
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Ada"));
    first.Do("run 3");
    gems = first.Gems();
    wire.CutAt("\"UploadData", test::WireCut::Moment::TheRequestAloneIsLost);
    ASSERT_EQ(ReadMailAtOnce(first), "Gift for Ada");
    ASSERT_TRUE(PlayUntilCut(first, wire));
    // The lost reply is not waited for at each frame. The game saves every 10 s, so a save comes while the write is on
    // its way, and what it sends reaches the server.
    first.Do("patience 0");
    first.Do("run 11");
    first.PlayInRealTime(1);
    first.Kill();
  }
  EXPECT_EQ(GemsOfANewDevice(wire.Url()), gems + 50);
  EXPECT_EQ(GemsOnceStartedAgain("first", wire.Url()), gems + 50);
}

}  // namespace

namespace {

/// Ada reads a gift in a game that the copy, written meanwhile on another device, replaces before the gift's write has
/// landed: that game is gone with its gift, so the server hands the mail out again, and it is paid once.
TEST_F(Leaving, AGiftReadInAGameThatTheCopyReplacesBeforeItsWriteLandsIsHandedOutAgain) {
  // The other device signs in before the gift is sent, so that the mail comes to the first alone.
  Device second("second", backend, Driver::Fixture("early"));
  second.LogIn();
  MailGems(adaId, "Gift for Ada", 50);
  int gemsOfTheCopy = 0;
  {
    Device first("first", wire.Url());
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Ada"));
    first.Do("run 3");
    ASSERT_FALSE(first.IsShown("DlgDataVersionSelect"));

    // The first device does not hear of the other's write, and its gift's write is refused for the copy that it makes.
    wire.LosePush("\"SyncDataVer\"");
    second.TapSky(2);
    second.Quit();
    gemsOfTheCopy = CopyGems(adaId);
    ASSERT_EQ(ReadMailAtOnce(first), "Gift for Ada");
    ASSERT_NO_THROW(first.Await("until DlgDataVersionSelect"));
    ASSERT_TRUE(wire.HasLostPush());
    first.Reload("DlgDataVersionSelect/OnBtnUseServer");
    ASSERT_EQ(first.Gems(), gemsOfTheCopy);
    first.Quit();
  }
  EXPECT_EQ(GemsOnceStartedAgain("first", wire.Url()), gemsOfTheCopy + 50) << "the gift was never handed out again";
}

}  // namespace
