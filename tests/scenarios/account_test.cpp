#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/driver_process.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scenarios/devices.h"
#include "server/server.h"
#include "support/test_support.h"
#include "support/wire_cut.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Device A has bound an account, B has logged in to it, and both have played on. Only B has uploaded since.
class TwoDevices : public testing::Test {
 protected:
  void SetUp() override {
    Json gameOfA = Driver::Fixture("middle");
    gameOfA["statistic"]["countTapScreen"] = "100";
    Device a("a", backend, gameOfA);
    a.TapSky(2);
    a.Bind();
    account = a.PlayerId();

    Json gameOfB = Driver::Fixture("late");
    gameOfB["player"]["name"] = "Boris";
    Device b("b", backend, gameOfB);
    b.LogIn();
    ASSERT_EQ(b.Game(), Progress(20, 102));
    ASSERT_EQ(b.State()["player"]["name"], "Nova");
    ASSERT_EQ(b.State()["alienSys"], a.State()["alienSys"]);

    b.TapSky(3);
    a.TapSky(1);
    b.ReturnToEarth();
    ASSERT_EQ(b.Game(), kGameOfB);
    // A learns of B's write, and asks at once which game to keep.
    EXPECT_NO_THROW(a.Await("until DlgDataVersionSelect", 10));
    a.Quit();
    b.Quit();
  }

  static constexpr Progress kGameOfA{20, 103};
  static constexpr Progress kGameOfB{1, 105};

  /// Starts a device again, and expects it to have that game without asking. It ends before its leaving writes the
  /// copy, which would have the other device asked.
  void ExpectSettledOn(const std::string& name, Progress game) {
    Device device(name, backend);
    EXPECT_FALSE(device.IsShown("DlgDataVersionSelect")) << name;
    EXPECT_EQ(device.Game(), game) << name;
    device.Kill();
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  std::string account;
};

TEST_F(TwoDevices, ChoosingTheCloudGivesTheOtherDevicesGame) {
  Device a("a", backend);
  a.Do("back");
  a.Tap("Dialog/ButtonCancel");  // The back key only offers to quit.
  a.Tap("5 5");
  a.Reload("DlgDataVersionSelect/OnBtnUseServer");
  EXPECT_EQ(a.Game(), kGameOfB);
  a.Kill();

  ExpectSettledOn("a", kGameOfB);
  ExpectSettledOn("b", kGameOfB);
}

TEST_F(TwoDevices, ChoosingThisDeviceKeepsItsGameAndOffersItToTheOther) {
  Device a("a", backend);
  a.Tap("DlgDataVersionSelect/OnBtnUseLocal");
  EXPECT_EQ(a.Game(), kGameOfA);
  a.Quit();
  ExpectSettledOn("a", kGameOfA);

  Device b("b", backend);
  b.Reload("DlgDataVersionSelect/OnBtnUseServer");
  EXPECT_EQ(b.Game(), kGameOfA);
  b.Quit();
}

TEST_F(TwoDevices, ChoosingTheCloudKeepsTheMailThatCameMeanwhile) {
  MailGems(account, "Gift for Nova", 50);
  Device a("a", backend);
  ASSERT_THAT(a.AwaitMail(), ElementsAre("Gift for Nova"));
  a.Reload("DlgDataVersionSelect/OnBtnUseServer");
  EXPECT_EQ(a.Game(), kGameOfB);
  EXPECT_THAT(a.MailTitles(), ElementsAre("Gift for Nova"));
  a.Quit();

  Device again("a", backend);
  EXPECT_THAT(again.MailTitles(), ElementsAre("Gift for Nova")) << "saved once, and not sent again";
  again.Quit();
}

/// Mike plays on a device of his own; the account was bound on another.
TEST(AccountMail, LoggingInToAnotherAccountLeavesThePlayersMailAndBringsTheAccountsOwn) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  Device nova("nova", backend, Driver::Fixture("middle"));
  nova.Bind();
  const std::string account = nova.PlayerId();
  const int gemsOfAccount = nova.Gems();
  nova.Quit();
  MailGems(account, "Welcome back, Nova", 30);

  Json gameOfMike = Driver::Fixture("late");
  gameOfMike["player"]["name"] = "Mike";
  Device first("mike", backend, gameOfMike);
  MailGems(first.PlayerId(), "Gift for Mike", 50);
  first.Quit();

  Device mike("mike", backend);
  ASSERT_THAT(mike.AwaitMail(), ElementsAre("Gift for Mike"));
  mike.LogIn();
  EXPECT_EQ(mike.State()["player"]["name"], "Nova");
  EXPECT_THAT(mike.MailTitles(), ElementsAre("Welcome back, Nova"));
  EXPECT_EQ(mike.ReadMail(), "Welcome back, Nova");
  EXPECT_FALSE(mike.IsShown("UIActivity/goEmail"));
  EXPECT_EQ(mike.Gems(), gemsOfAccount + 30);
  mike.Quit();

  Device again("mike", backend);
  EXPECT_THAT(again.MailTitles(), IsEmpty());
  EXPECT_EQ(again.Gems(), gemsOfAccount + 30);
  again.Quit();
}

TEST(CloudCopy, FromADeviceWhoseClockIsAheadGivesNothingForFree) {
  constexpr double kHourAhead = 3600;
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  {
    Device ahead("ahead", backend, Driver::Fixture("late"), kHourAhead);
    ahead.Do("run 10");
    ahead.Bind();
    ahead.Quit();
  }
  /// Takes the copy on a device whose clock is that far ahead of the world's, and plays on for a few seconds.
  const auto coinsAfterLogin = [&](const std::string& name, double clockAhead) {
    Device device(name, backend, Driver::Fixture("early"), clockAhead);
    device.LogIn();
    device.Do("run 3");
    const double coins = device.Coins();
    device.Quit();
    return coins;
  };
  const double onTheSameClock = coinsAfterLogin("same clock", kHourAhead);
  EXPECT_NEAR(coinsAfterLogin("clock behind", 0), onTheSameClock, onTheSameClock * 0.01);
}

/// Mike plays on his own device, which holds his mail and a score that it has not sent yet, and logs in to Nova's
/// account there; a crash cuts the switch off.
class AccountSwitch : public TwoPlayers, public testing::WithParamInterface<CutOff> {};

TEST_P(AccountSwitch, LeavesTheDeviceWhollyOnePlayersAndLosesLeaksAndPaysNothingTwice) {
  const CutOff& cut = GetParam();
  {
    Device mike("mike", wire.Url());
    ASSERT_THAT(mike.AwaitMail(), ElementsAre("Gift for Mike"));
    mike.Do("pref Key_HistoryHuman " + std::to_string(kPendingOfMike));
    mike.Do("run 11");  // An autosave holds the mail, and the server is told so.
    mike.StartLogIn(kNova);
    if (cut.request) wire.CutAt(cut.request, cut.moment);
    mike.Do("tap DlgChangeAccount/btnLogin");
    if (cut.request) {
      ASSERT_TRUE(PlayUntilCut(mike, wire));
    } else {
      mike.Do("gone PlayScene");
      mike.Do("until PlayScene");
    }
    mike.Kill();
  }

  Device device("mike", wire.Url());
  device.Do("run 3");
  device.Do("until PlayScene");
  if (std::string(cut.player) == "Mike") {
    ExpectWhollyOf(device, "Mike", {"Gift for Mike"});
    device.LogIn(kNova);
  }
  ReadNovasMailThenMikesOnce(device);

  device.LogIn(kNova);
  ExpectWhollyOf(device, "Nova", {});
  EXPECT_EQ(device.Gems(), gemsOfNova + 30) << "Nova's progress went to her copy when she left";
  device.Quit();

  Device other("mike-elsewhere", backend, Driver::Fixture("early"));
  other.LogIn(kMike);
  ExpectWhollyOf(other, "Mike", {});
  EXPECT_EQ(other.Gems(), gemsOfMike + 50);
  other.Quit();

  EXPECT_EQ(TotalScore(mikeId), kPendingOfMike);
  EXPECT_EQ(TotalScore(novaId), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CutOff, AccountSwitch,
    testing::Values(CutOff{"BeforeTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::BeforeTheRequest, "Mike"},
                    CutOff{"DuringTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::AfterTheRequest, "Mike"},
                    CutOff{"BeforeTheSignIn", "\"auth.password\"", test::WireCut::Moment::BeforeTheRequest, "Mike"},
                    CutOff{"BeforeTheSignInsReply", "\"auth.password\"", test::WireCut::Moment::AfterTheRequest,
                           "Mike"},
                    CutOff{"AfterTheSignInsReply", "\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest, "Nova"},
                    CutOff{"DuringTheDownload", "\"DownloadData\"", test::WireCut::Moment::AfterTheRequest, "Nova"},
                    CutOff{"AfterTheDownload", "\"mail.ack\"", test::WireCut::Moment::BeforeTheRequest, "Nova"},
                    CutOff{"Never", nullptr, test::WireCut::Moment::BeforeTheRequest, "Nova"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoPlayers, ASwitchWhoseNewGameCannotComeHoldsPlayUntilItComesAndLosesNothing) {
  constexpr double kPending = 2400;
  const auto expectHeld = [](Device& device) {
    device.Await("until DlgFinishSwitch");
    for (const char* control : {"UIActivity/goEmail", "UIMenuBar/menuTglSkill", "UIMenuBar/menuTglEngine"}) {
      EXPECT_FALSE(device.Try(std::string("tap ") + control)["ok"]) << control << " can be played";
    }
  };
  {
    Device mike("mike", wire.Url());
    ASSERT_THAT(mike.AwaitMail(), ElementsAre("Gift for Mike"));
    mike.Do("pref Key_HistoryHuman " + std::to_string(kPending));
    mike.Do("run 11");
    mike.StartLogIn(kNova);
    wire.CutAt("\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest);
    mike.Do("tap DlgChangeAccount/btnLogin");
    ASSERT_TRUE(PlayUntilCut(mike, wire));
    // The device is signed in as Nova with Mike's game, and the server stays away for its next try as well.
    wire.CutAt("\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest);
    expectHeld(mike);
    mike.Kill();
    wire.Disarm();
  }
  {
    Device away("mike", kNoServer);
    expectHeld(away);
    away.Kill();
  }

  Device device("mike", wire.Url());
  device.Do("run 3");
  device.Do("until PlayScene");
  ReadNovasMailThenMikesOnce(device);
  device.Do("run 3");
  device.Quit();
  EXPECT_EQ(TotalScore(mikeId), kPending);
  EXPECT_EQ(TotalScore(novaId), 0);
}

/// Mike's other device keeps its own game over the copy in which a switch left his mail and score, and is killed at a
/// moment of that: the mail pays once across his devices, and the score counts once.
class KeepingThisDevice : public TwoPlayers, public testing::WithParamInterface<CutOff> {};

TEST_P(KeepingThisDevice, TakesWhatAnotherDeviceLeftInTheCopyFirst) {
  const CutOff& cut = GetParam();
  constexpr double kPending = 2400;
  {
    Device first("mike", wire.Url());
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Mike"));
    first.Do("run 11");  // Saved, and so acknowledged: the server sends it to no other device.
    first.Quit();
  }
  {
    Device second("mike-elsewhere", wire.Url(), Driver::Fixture("early"));
    second.LogIn(kMike);
    second.TapSky(2);
    second.LeaveUnwritten();
  }
  {
    Device first("mike", wire.Url());
    first.Do("pref Key_HistoryHuman " + std::to_string(kPending));
    first.LogIn(kNova);  // Mike's mail and score go to his copy.
    ExpectWhollyOf(first, "Nova", {"Welcome back, Nova"});
    first.Quit();
  }
  if (cut.request) {
    Device second("mike-elsewhere", wire.Url());
    ASSERT_TRUE(second.IsShown("DlgDataVersionSelect"));
    wire.CutAt(cut.request, cut.moment);
    second.Do("tap DlgDataVersionSelect/OnBtnUseLocal");
    ASSERT_TRUE(PlayUntilCut(second, wire));
    second.Kill();
  }

  Device second("mike-elsewhere", wire.Url());
  if (second.IsShown("DlgDataVersionSelect")) second.Tap("DlgDataVersionSelect/OnBtnUseLocal");
  second.Do("run 2");
  EXPECT_THAT(second.ReadAllMail(), ElementsAre("Gift for Mike"));
  EXPECT_EQ(second.Gems(), gemsOfMike + 50);
  second.Tap("Canvas/Leaderboard");  // A score that is still pending goes out at the latest when the boards are seen.
  second.Do("run 3");
  second.Quit();
  EXPECT_EQ(TotalScore(mikeId), kPending);

  Device first("mike", wire.Url());
  first.LogIn(kMike);
  ExpectWhollyOf(first, "Mike", {});
  EXPECT_THAT(first.ReadAllMail(), IsEmpty());
  first.Do("run 3");
  first.Quit();
  EXPECT_EQ(TotalScore(mikeId), kPending);
}

INSTANTIATE_TEST_SUITE_P(
    CutOff, KeepingThisDevice,
    testing::Values(CutOff{"BeforeTheDownload", "\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest, ""},
                    CutOff{"DuringTheDownload", "\"DownloadData\"", test::WireCut::Moment::AfterTheRequest, ""},
                    CutOff{"BeforeTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::BeforeTheRequest, ""},
                    CutOff{"DuringTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::AfterTheRequest, ""},
                    CutOff{"DuringTheScore", "\"Prestige\"", test::WireCut::Moment::AfterTheRequest, ""},
                    CutOff{"Never", nullptr, test::WireCut::Moment::BeforeTheRequest, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoPlayers, ADataFolderPutBackIsAskedWhichGameToKeepAndAReplyLostAfterAnUploadIsNot) {
  const std::filesystem::path folder = test::TempFolder() / "mike";
  const std::filesystem::path backup = test::TempFolder() / "mike-backup";
  std::filesystem::copy(folder, backup, std::filesystem::copy_options::recursive);
  {
    Device mike("mike", wire.Url());
    ASSERT_THAT(mike.ReadAllMail(), ElementsAre("Gift for Mike"));
    mike.ReturnToEarth();
    mike.Quit();
  }
  ASSERT_EQ(CopyGems(mikeId), gemsOfMike + 50);

  std::filesystem::remove_all(folder);
  std::filesystem::copy(backup, folder, std::filesystem::copy_options::recursive);
  {
    Device restored("mike", wire.Url());
    restored.Do("run 3");
    ASSERT_TRUE(restored.IsShown("DlgDataVersionSelect"));
    restored.Do("run 15");
    EXPECT_EQ(CopyGems(mikeId), gemsOfMike + 50) << "the older game replaced the copy without asking";
    restored.Reload("DlgDataVersionSelect/OnBtnUseServer");
    EXPECT_EQ(restored.Gems(), gemsOfMike + 50);
    restored.Quit();
  }

  // The copy that a return to Earth uploads is taken, and the reply never comes.
  Device nova("nova", wire.Url());
  wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::AfterTheRequest);
  nova.OpenReturnToEarth();
  nova.Tap("DlgReturnEarth/OnBtnReturnEarth");
  ASSERT_TRUE(PlayUntilCut(nova, wire));
  nova.Kill();
  Device again("nova", wire.Url());
  again.Do("run 3");
  EXPECT_FALSE(again.IsShown("DlgDataVersionSelect"));
  again.Quit();
}

/// How a device loses the key that its secrets are sealed with.
struct KeyLoss {
  const char* name;
  bool keyDamaged;
  bool keyDeleted;
  bool secretsDeleted;
  bool embeddedBackend;
};

void PrintTo(const KeyLoss& loss, std::ostream* out) { *out << loss.name; }

/// What a player would miss first if their game were replaced.
Json Holdings(Device& device) {
  const Json state = device.State();
  return {
      {"engines", state["ship"]["engines"]}, {"planet", state["ship"]["targetID"]}, {"gems", state["player"]["rmb"]}};
}

class LostKey : public testing::TestWithParam<KeyLoss> {};

TEST_P(LostKey, KeepsTheGameThroughTwoStartsAndALoginToTheBoundAccount) {
  const KeyLoss& loss = GetParam();
  std::optional<server::Server> outside;
  if (!loss.embeddedBackend)
    outside.emplace(server::Options{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"});
  const std::string url = outside ? outside->Url() : "";
  const std::filesystem::path folder = test::TempFolder() / "device";
  Json kept;
  {
    Device device("device", url, Driver::Fixture("late"));
    device.Bind();
    kept = Holdings(device);
    device.Quit();
  }
  if (loss.keyDamaged) platform::WriteFile(folder / "secrets.key", std::string(32, 'x'));
  if (loss.keyDeleted) std::filesystem::remove(folder / "secrets.key");
  if (loss.secretsDeleted) std::filesystem::remove_all(folder / "secrets");

  for (const char* start : {"the first start", "the next start"}) {
    Device device("device", url);
    device.Do("run 5");
    EXPECT_FALSE(device.IsShown("DlgDataVersionSelect")) << start;
    EXPECT_EQ(Holdings(device), kept) << start;
    device.Do("log");  // The secrets that cannot be read are reported.
    device.Quit();
  }
  Device device("device", url);
  device.LogIn();
  if (device.IsShown("DlgDataVersionSelect")) device.Tap("DlgDataVersionSelect/OnBtnUseLocal");
  EXPECT_EQ(Holdings(device), kept) << "after the login to the bound account";
  device.Do("log");
  device.Quit();
}

INSTANTIATE_TEST_SUITE_P(Losses, LostKey,
                         testing::Values(KeyLoss{"KeyDamaged", true, false, false, false},
                                         KeyLoss{"KeyDeleted", false, true, false, false},
                                         KeyLoss{"SecretsDeleted", false, false, true, false},
                                         KeyLoss{"AllOfThem", true, true, true, false},
                                         KeyLoss{"KeyDamagedWithTheEmbeddedBackend", true, false, false, true},
                                         KeyLoss{"AllOfThemWithTheEmbeddedBackend", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A device that lost its key logs in to the account that its game was bound to, and is killed at a moment of that
/// login: the game is kept wherever the kill comes, and the next login keeps it too.
class LoginAfterALostKey : public testing::TestWithParam<CutOff> {
 protected:
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  test::WireCut wire{backend.Url()};
};

TEST_P(LoginAfterALostKey, KeepsTheGameWhereverItIsKilled) {
  const CutOff& cut = GetParam();
  Json kept;
  std::string account;
  {
    Device device("device", wire.Url(), Driver::Fixture("late"));
    device.Bind();
    kept = Holdings(device);
    account = device.PlayerId();
    device.Quit();
  }
  std::filesystem::remove(test::TempFolder() / "device" / "secrets.key");
  {
    Device device("device", wire.Url());
    device.Do("run 3");
    ASSERT_EQ(Holdings(device), kept);
    device.StartLogIn(kAddress);
    wire.CutAt(cut.request, cut.moment);
    device.Do("tap DlgChangeAccount/btnLogin");
    ASSERT_TRUE(PlayUntilCut(device, wire));
    device.Kill();
  }
  Device device("device", wire.Url());
  device.Do("run 3");
  EXPECT_EQ(Holdings(device), kept) << "after the kill";
  EXPECT_EQ(device.PlayerId() == account, std::string(cut.player) == "the account") << "whose game it is";
  EXPECT_FALSE(device.IsShown("DlgDataVersionSelect"));
  device.LogIn();
  EXPECT_FALSE(device.IsShown("DlgDataVersionSelect"));
  EXPECT_EQ(Holdings(device), kept) << "after the next login";
  device.Do("log");
  device.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    CutOff, LoginAfterALostKey,
    testing::Values(
        CutOff{"BeforeTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::BeforeTheRequest, "a new device account"},
        CutOff{"DuringTheUpload", "\"UploadData_v2\"", test::WireCut::Moment::AfterTheRequest, "a new device account"},
        CutOff{"BeforeTheSignIn", "\"auth.password\"", test::WireCut::Moment::BeforeTheRequest, "a new device account"},
        CutOff{"BeforeTheSignInsReply", "\"auth.password\"", test::WireCut::Moment::AfterTheRequest,
               "a new device account"},
        CutOff{"AfterTheSignInsReply", "\"user.details\"", test::WireCut::Moment::BeforeTheRequest, "the account"}),
    [](const auto& info) { return std::string(info.param.name); });

/// A device plays as its own device account, logs in to Nova and loses only her password. Its next start keeps her
/// game as the device account's, and the player takes that account's older copy instead.
TEST_F(TwoPlayers, AGameThatReplacedAKeptOneIsNotGivenToThePlayerWhoseGameWasKept) {
  constexpr int kGemsOfDevice = 7;
  Json gameOfDevice = Driver::Fixture("early");
  gameOfDevice["player"]["rmb"] = std::to_string(kGemsOfDevice);
  std::string deviceId;
  {
    Device device("device", backend, gameOfDevice);
    deviceId = device.PlayerId();
    device.PlayUntil([&] { return CopyGems(deviceId) == kGemsOfDevice; }, 1);
    ASSERT_EQ(CopyGems(deviceId), kGemsOfDevice);
    device.LogIn(kNova);
    ASSERT_EQ(device.Name(), "Nova");
    device.Quit();
  }
  LosePassword("device");
  {
    auto device = StartAsDeviceAccount("device", backend.Url(), novaId);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->PlayerId(), deviceId);
    device->Await("until DlgDataVersionSelect");
    device->Reload("DlgDataVersionSelect/OnBtnUseServer");
    ASSERT_EQ(device->Gems(), kGemsOfDevice);

    device->LogIn(kNova);
    EXPECT_EQ(device->Name(), "Nova");
    EXPECT_EQ(device->PlayerId(), novaId);
    EXPECT_NE(device->Gems(), kGemsOfDevice) << "the device account's game went on as Nova's";
    device->Do("run 3");
    device->Quit();
  }
  EXPECT_NE(CopyGems(novaId), kGemsOfDevice) << "Nova's copy was replaced by another player's game";
  EXPECT_EQ(CopyGems(deviceId), kGemsOfDevice);
}

class TwoDevicesOfNova : public NovaOnTwoDevices, public testing::WithParamInterface<Choice> {};

TEST_P(TwoDevicesOfNova, AnUploadThatLandsLateReplacesNothingThatTheOtherDeviceWroteMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(GiveNovaTwoDevicesAndAGift());
  Device second("second", wire.Url());
  ASSERT_NO_FATAL_FAILURE(HoldTheReturnsUploadWhileTheFirstLeaves(second));
  wire.Release();
  second.Await("until DlgHumanTransfered");
  second.Tap("DlgHumanTransfered/ButtonConfirm");
  ChooseAndReadTheGift(second, GetParam());
  second.Do("run 3");
  second.Quit();
  ExpectNoGiftOnTheFirst();
}

/// A data folder, keys and all, is copied to a second device, as on a desktop without a keyring; the second device's
/// uploads are lost on the wire. Then the first leaves Nova, and her unread gift goes to her copy.
TEST_P(TwoDevicesOfNova, ACopyOfTheDataFolderTakesNoWriteOfTheOthersForItsOwn) {
  {
    Device first("nova", backend);
    ASSERT_THAT(first.ReadAllMail(), ElementsAre("Welcome back, Nova"));
    first.Do("run 11");
    first.Quit();
  }
  std::filesystem::copy(test::TempFolder() / "nova", test::TempFolder() / "copy",
                        std::filesystem::copy_options::recursive);
  {
    Device copy("copy", wire.Url());
    copy.OpenReturnToEarth();
    wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::BeforeTheRequest);
    copy.Do("tap DlgReturnEarth/OnBtnReturnEarth");
    ASSERT_TRUE(PlayUntilCut(copy, wire));
    copy.Kill();
  }
  MailGems(novaId, "Gift for Nova", 50);
  {
    Device first("nova", backend);
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Nova"));
    first.Do("run 11");
    first.LogIn(kMike);
    ASSERT_EQ(first.Name(), "Mike");
    first.Quit();
  }
  Device copy("copy", wire.Url());
  copy.Do("run 3");
  ChooseAndReadTheGift(copy, GetParam());
  copy.Do("run 3");
  copy.Quit();
  ExpectNoGiftOnTheFirst();
}

/// Where the late upload's device is killed, and how its upload fared on the wire.
struct LateUploadCut {
  const char* name;
  /// Null for an upload that passes.
  std::optional<test::WireCut::Moment> moment;
};

void PrintTo(const LateUploadCut& cut, std::ostream* out) { *out << cut.name; }

class ALateUpload : public NovaOnTwoDevices, public testing::WithParamInterface<LateUploadCut> {};

TEST_P(ALateUpload, ThatIsKilledLosesNothingThatTheOtherDeviceWroteMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(GiveNovaTwoDevicesAndAGift());
  {
    Device second("second", wire.Url());
    ASSERT_NO_FATAL_FAILURE(HoldTheReturnsUploadWhileTheFirstLeaves(second));
    if (GetParam().moment) wire.CutAt("\"UploadData_v2\"", *GetParam().moment);
    wire.Release();
    if (GetParam().moment) {
      ASSERT_TRUE(PlayUntilCut(second, wire));
    } else {
      second.Await("until DlgDataVersionSelect");
    }
    second.Kill();
  }
  Device second("second", wire.Url());
  second.Do("run 3");
  if (second.IsShown("DlgHumanTransfered")) second.Tap("DlgHumanTransfered/ButtonConfirm");
  ChooseAndReadTheGift(second, Choice::ThisDevice);
  second.Do("run 3");
  second.Quit();
  ExpectNoGiftOnTheFirst();
}

INSTANTIATE_TEST_SUITE_P(CutOff, ALateUpload,
                         testing::Values(LateUploadCut{"ThatNeverArrives", test::WireCut::Moment::BeforeTheRequest},
                                         LateUploadCut{"WhoseRefusalIsLost", test::WireCut::Moment::AfterTheRequest},
                                         LateUploadCut{"ThatIsRefused", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Choices, TwoDevicesOfNova, testing::Values(Choice::ThisDevice, Choice::TheCloud),
                         [](const auto& info) { return info.param == Choice::ThisDevice ? "ThisDevice" : "TheCloud"; });

TEST_F(TwoPlayers, AHeldSwitchGoesOnByItselfOnceTheServerCanBeReachedInALaterRun) {
  ASSERT_NO_FATAL_FAILURE(KillASwitchToNovaAfterItsSignIn());
  wire.SetDown(true);
  Device device("mike", wire.Url());
  device.Await("until DlgFinishSwitch");
  device.Do("run 5");
  ASSERT_TRUE(device.IsShown("DlgFinishSwitch"));
  wire.SetDown(false);
  device.Await("gone DlgFinishSwitch");
  device.Do("until PlayScene");
  device.Do("run 1");
  ReadNovasMailThenMikesOnce(device);
  device.Quit();
}

TEST_F(TwoPlayers, AHeldSwitchOffersNoWelcomeBackForTheGameThatItReplaces) {
  ASSERT_NO_FATAL_FAILURE(KillASwitchToNovaAfterItsSignIn());
  wire.SetDown(true);
  Device device("mike", wire.Url());
  device.Await("until DlgFinishSwitch");
  device.Do("away 3600");
  device.Do("run 3");
  EXPECT_TRUE(device.IsShown("DlgFinishSwitch"));
  EXPECT_FALSE(device.IsShown("UIOfflineIncome")) << "the game that the switch replaces offers its welcome back";
  device.Quit();
}

/// A device plays as its own device account, logs in to Mike there, and loses only his password before his pending
/// score has reached the server.
/// Where the login that sends Mike's waiting score is cut off and killed.
class AScoreWaitingForItsPlayer : public TwoPlayers, public testing::WithParamInterface<CutOff> {};

TEST_P(AScoreWaitingForItsPlayer, CountsOnceAndOnlyForThePlayerWhoEarnedIt) {
  const CutOff& cut = GetParam();
  constexpr double kPending = 2400;
  std::string deviceId;
  ASSERT_NO_FATAL_FAILURE(LeaveAScoreWaitingForMike(wire, mikeId, kPending, deviceId));
  {
    auto device = StartAsDeviceAccount("device", wire.Url(), mikeId);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->PlayerId(), deviceId);
    if (device->IsShown("DlgDataVersionSelect")) device->Tap("DlgDataVersionSelect/OnBtnUseLocal");
    device->Tap("Canvas/Leaderboard");
    device->Do("run 3");
    device->Quit();
  }
  EXPECT_EQ(TotalScore(deviceId), 0) << "Mike's score went to another player's boards";

  if (cut.request) {
    // His sign-in sends the score that waits for him.
    Device device("device", wire.Url());
    device.StartLogIn(kMike);
    wire.CutAt(cut.request, cut.moment);
    device.Do("tap DlgChangeAccount/btnLogin");
    ASSERT_TRUE(PlayUntilCut(device, wire));
    device.Kill();
  }
  Device device("device", wire.Url());
  if (!cut.request) device.LogIn(kMike);
  device.Do("run 3");
  ASSERT_EQ(device.PlayerId(), mikeId);
  device.Tap("Canvas/Leaderboard");
  device.Do("run 3");
  device.Quit();
  EXPECT_EQ(TotalScore(mikeId), kPending);
  EXPECT_EQ(TotalScore(deviceId), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CutOff, AScoreWaitingForItsPlayer,
    testing::Values(CutOff{"BeforeTheScore", "\"Prestige\"", test::WireCut::Moment::BeforeTheRequest, "Mike"},
                    CutOff{"DuringTheScore", "\"Prestige\"", test::WireCut::Moment::AfterTheRequest, "Mike"},
                    CutOff{"Never", nullptr, test::WireCut::Moment::BeforeTheRequest, "Mike"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The name of the write that a player's copy on the server holds.
std::string CopyWrite(const std::string& playerId) {
  return ServerHolds("SELECT copyId FROM saves WHERE player = ?", playerId, std::string());
}

/// A write lands and its reply is lost, and the game's record of that write is torn while it waits for the reply, so
/// that the write is made anew under another name, over the version before it. The server turns the new write down for
/// the copy's own earlier write: the game takes that version, and the write goes on.
TEST_F(TwoPlayers, AnUploadTurnedDownForAWriteOfTheGamesOwnWhoseReplyWasLostGoesOnWithoutAsking) {
  Device nova("nova", wire.Url());
  nova.Do("run 11");
  // Every reply of a write names the write that the copy holds, and so the game's copy id.
  wire.LosePush(nova.Do("pref Key_CopyId")["value"]);
  UploadNow(nova);
  nova.Do("run 0.1");
  const std::string queue = nova.Do("pref Key_UploadQueue")["value"];
  const std::string lost = Json::parse(queue)["sending"]["name"];
  nova.PlayUntil([&] { return wire.HasLostPush(); });
  ASSERT_TRUE(wire.HasLostPush()) << "the write was never answered";
  ASSERT_EQ(CopyWrite(novaId), lost);
  const int64_t landed = CopyVersion(novaId);
  nova.Do("pref Key_UploadQueue " + Json(queue.substr(0, queue.size() / 2)).dump());

  // The game gives up waiting for the reply, and makes the write anew.
  nova.PlayUntil([&] { return CopyVersion(novaId) != landed && nova.Do("pref Key_UploadQueue")["value"].is_null(); },
                 0.2);
  EXPECT_GT(CopyVersion(novaId), landed) << "the write did not go on";
  EXPECT_TRUE(nova.Do("pref Key_UploadQueue")["value"].is_null()) << "the queue never emptied";
  EXPECT_EQ(wire.Passed(lost), 1) << "the lost write was sent again under its own name, and not made anew";
  EXPECT_FALSE(nova.IsShown("DlgDataVersionSelect")) << "asked to choose between the game and its own write";
  nova.Quit();
}

/// A device whose key was lost plays on as a new device account, and then logs in to the account that its game was
/// bound to: the game stays, with the play made since, which that account's copy lacks.
TEST(PlayAfterALostKey, IsKeptByALoginToTheAccountThatTheGameWasBoundTo) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  std::string account;
  Progress bound;
  {
    Device device("device", backend, Driver::Fixture("late"));
    device.Bind();
    account = device.PlayerId();
    bound = device.Game();
    device.Quit();
  }
  std::filesystem::remove(test::TempFolder() / "device" / "secrets.key");
  constexpr int kTaps = 4;
  const Progress played{bound.first, bound.second + kTaps};
  {
    Device device("device", backend);
    device.Do("run 3");
    ASSERT_NE(device.PlayerId(), account);
    device.TapSky(kTaps);
    ASSERT_EQ(device.Game(), played);
    device.LogIn();
    EXPECT_EQ(device.PlayerId(), account);
    EXPECT_FALSE(device.IsShown("DlgDataVersionSelect"));
    EXPECT_EQ(device.Game(), played) << "after the login";
    device.Do("log");  // The secrets that cannot be read are reported.
    device.Quit();
  }
  Device device("device", backend);
  device.Do("run 3");
  EXPECT_FALSE(device.IsShown("DlgDataVersionSelect"));
  EXPECT_EQ(device.Game(), played) << "after the next start";
  device.Quit();
}

/// Whether the other device's own pending score has gone out once and been lost on the way, so that it waits under the
/// key that it went with, or never went out, as after a return to Earth made offline.
struct OwnScore {
  const char* name;
  bool sentOnce;
  /// Which game the player keeps.
  Choice choice;
};

void PrintTo(const OwnScore& score, std::ostream* out) { *out << score.name; }

/// Mike's other device has a score of its own pending when it is asked to choose between its game and the copy in which
/// a switch on his first device parked that device's score: both count, once each.
class TwoPendingScores : public TwoPlayers, public testing::WithParamInterface<OwnScore> {};

TEST_P(TwoPendingScores, EachCountOnceWhicheverGameIsKept) {
  constexpr double kOwn = 700;
  constexpr double kParked = 2400;
  {
    Device second("mike-elsewhere", wire.Url(), Driver::Fixture("early"));
    second.LogIn(kMike);
    second.Do("pref Key_HistoryHuman " + std::to_string(kOwn));
    if (GetParam().sentOnce) {
      // A pending score goes out when the boards are seen.
      wire.CutAt("\"Prestige\"", test::WireCut::Moment::BeforeTheRequest);
      second.Do("tap Canvas/Leaderboard");
      ASSERT_TRUE(PlayUntilCut(second, wire));
      second.Kill();
    } else {
      second.LeaveUnwritten();
    }
  }
  {
    Device first("mike", wire.Url());
    first.Do("pref Key_HistoryHuman " + std::to_string(kParked));
    first.LogIn(kNova);  // Mike's score goes to his copy.
    first.Quit();
  }
  ASSERT_EQ(TotalScore(mikeId), 0);
  {
    Device second("mike-elsewhere", wire.Url());
    ASSERT_TRUE(second.IsShown("DlgDataVersionSelect"));
    if (GetParam().choice == Choice::ThisDevice) {
      second.Tap("DlgDataVersionSelect/OnBtnUseLocal");
    } else {
      second.Reload("DlgDataVersionSelect/OnBtnUseServer");
    }
    second.Tap("Canvas/Leaderboard");
    second.Do("run 3");
    second.Quit();
  }
  EXPECT_EQ(TotalScore(mikeId), kOwn + kParked);

  {
    Device second("mike-elsewhere", wire.Url());
    second.Tap("Canvas/Leaderboard");
    second.Do("run 3");
    second.Quit();
  }
  Device first("mike", wire.Url());
  first.LogIn(kMike);
  first.Do("run 3");
  first.Quit();
  EXPECT_EQ(TotalScore(mikeId), kOwn + kParked) << "after a restart and another sign-in";
}

INSTANTIATE_TEST_SUITE_P(OwnScore, TwoPendingScores,
                         testing::Values(OwnScore{"SentOnceAndLost", true, Choice::ThisDevice},
                                         OwnScore{"NeverSent", false, Choice::ThisDevice},
                                         OwnScore{"NeverSentAndTheCloudKept", false, Choice::TheCloud}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A switch cut off after its sign-in starts again held, and its own try at the download is lost on a connection that
/// goes on: play stays held, and the Retry brings the new player's game.
TEST_F(TwoPlayers, AHeldSwitchWhoseDownloadWasLostFinishesWhenThePlayerAsksAgain) {
  {
    Device mike("mike", wire.Url());
    mike.StartLogIn(kNova);
    wire.CutAt("\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest);
    mike.Do("tap DlgChangeAccount/btnLogin");
    ASSERT_TRUE(PlayUntilCut(mike, wire));
    mike.Kill();
  }
  wire.CutAt("\"DownloadData\"", test::WireCut::Moment::TheRequestAloneIsLost);
  Device device("mike", wire.Url());
  device.Await("until DlgFinishSwitch");
  ASSERT_TRUE(PlayUntilCut(device, wire));
  device.Await("gone Indicator");  // The download has given up.
  device.Do("run 30");
  EXPECT_TRUE(device.IsShown("DlgFinishSwitch")) << "the switch finished without being asked";
  EXPECT_EQ(device.Name(), "Mike");

  device.Reload("DlgFinishSwitch/OnBtnRetry");
  ExpectWhollyOf(device, "Nova", {"Welcome back, Nova"});
  EXPECT_FALSE(device.IsShown("DlgFinishSwitch"));
  device.Quit();
}

/// Nova left a score pending in her copy when she logged in to Mike on her device; Mike, whose own score went out once
/// from his device and was lost, then logs in to Nova there. Each score counts once, for the player who earned it.
TEST_F(TwoPlayers, ASwitchToACopyWithAParkedScoreFromAGameWithAScoreOfItsOwnFinishes) {
  constexpr double kOfNova = 2400;
  constexpr double kOfMike = 700;
  {
    Device nova("nova", backend);
    nova.Do("pref Key_HistoryHuman " + std::to_string(kOfNova));
    nova.LogIn(kMike);
    nova.LeaveUnwritten();
  }
  Device mike("mike", wire.Url());
  mike.Do("pref Key_HistoryHuman " + std::to_string(kOfMike));
  mike.Do(R"(pref Key_HistoryHumanKey "sent-once-and-lost")");
  mike.LogIn(kNova);
  EXPECT_EQ(mike.Name(), "Nova");
  EXPECT_FALSE(mike.IsShown("DlgFinishSwitch"));
  mike.Tap("Canvas/Leaderboard");
  mike.Do("run 3");
  EXPECT_EQ(TotalScore(novaId), kOfNova);
  EXPECT_EQ(TotalScore(mikeId), 0) << "Mike's score went with Nova's game";
  mike.Tap("DlgLeaderboard/ButtonClose");

  mike.LogIn(kMike);
  mike.Tap("Canvas/Leaderboard");
  mike.Do("run 3");
  mike.Quit();
  EXPECT_EQ(TotalScore(mikeId), kOfMike);
  EXPECT_EQ(TotalScore(novaId), kOfNova);
}

}  // namespace
