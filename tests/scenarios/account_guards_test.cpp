// What keeps a game, a choice of copies, a switch and a score from going to the wrong player or being lost, seen from
// outside: the screens, the server's database, the mail paid and what reaches the server.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/test_support.h"
#include "support/wire_cut.h"

namespace {

using testing::ElementsAre;

/// How many of that target are shown.
size_t CountShown(Device& device, const std::string& target) { return device.Do("find " + target)["found"].size(); }

/// Whether the screen shows a text that holds `part`.
bool ShowsText(Device& device, const std::string& part) {
  const Json screen = device.Do("screen");
  for (const Json& text : screen["texts"]) {
    if (text.get<std::string>().find(part) != std::string::npos) return true;
  }
  return false;
}

/// How the game that a device kept through a lost key, which was Nova's, stops being hers.
enum class Ending {
  /// The device is asked about its own account's older copy, and keeps this game.
  UseThisDevice,
  /// A login to Mike brings his game.
  SwitchToAnotherPlayer,
  /// The player clears the data and begins anew.
  NewGame,
};

void PrintTo(Ending ending, std::ostream* out) {
  constexpr const char* kNames[] = {"UseThisDevice", "SwitchToAnotherPlayer", "NewGame"};
  *out << kNames[static_cast<int>(ending)];
}

class AGameKeptThroughALostKey : public TwoPlayers, public testing::WithParamInterface<Ending> {};

TEST_P(AGameKeptThroughALostKey, GoesBackToNobodyOnceItIsChosenReplacedOrBegunAnew) {
  constexpr int kTaps = 4;
  Progress copyOfNova;
  {
    Device device("device", wire.Url(), Driver::Fixture("early"));
    device.LogIn(kNova);
    ASSERT_EQ(device.PlayerId(), novaId);
    copyOfNova = device.Game();
    device.Quit();
  }
  // The device signs in as a device account and keeps Nova's game as that account's.
  std::unique_ptr<Device> device;
  if (GetParam() == Ending::UseThisDevice) {
    LosePassword("device");  // Its own account, whose copy is the one from before the login.
    device = StartAsDeviceAccount("device", wire.Url(), novaId);
  } else {
    std::filesystem::remove_all(test::TempFolder() / "device" / "secrets");  // A new account, with no copy.
    device = std::make_unique<Device>("device", wire.Url());
    device->Do("run 3");
  }
  ASSERT_TRUE(device);
  ASSERT_NE(device->PlayerId(), novaId);
  ASSERT_EQ(device->Game(), copyOfNova);

  switch (GetParam()) {
    case Ending::UseThisDevice:
      ASSERT_NO_THROW(device->Await("until DlgDataVersionSelect"));
      device->Tap("DlgDataVersionSelect/OnBtnUseLocal");
      device->Do("run 3");
      device->TapSky(kTaps);  // Play that Nova's copy lacks.
      ASSERT_NE(device->Game(), copyOfNova);
      break;
    case Ending::SwitchToAnotherPlayer:
      device->LogIn(kMike);
      ASSERT_EQ(device->Name(), "Mike");
      break;
    case Ending::NewGame: {
      device->Tap("UIActivity/Settings");
      device->Tap("DlgSetting/Advanced");
      device->Tap("DlgSettingAdvanced/btnClearData");
      device->Tap("ClearDataConfirm/ButtonConfirm");
      device->Do("until DlgPrivacy");
      device->Quit();
      Json newGame = Driver::Fixture("early");
      newGame["player"]["name"] = "Eve";  // As played since.
      device = std::make_unique<Device>("device", wire.Url(), newGame);
      ASSERT_EQ(device->Name(), "Eve");
      break;
    }
  }

  device->LogIn(kNova);
  EXPECT_EQ(device->PlayerId(), novaId);
  EXPECT_EQ(device->Name(), "Nova") << "another player's game was given to Nova";
  EXPECT_EQ(device->Game(), copyOfNova) << "the login kept the device's game instead of bringing Nova's copy";
  EXPECT_FALSE(device->IsShown("DlgDataVersionSelect"));
  device->Do("log");  // The secrets that cannot be read are reported.
  device->Quit();
}

INSTANTIATE_TEST_SUITE_P(Endings, AGameKeptThroughALostKey,
                         testing::Values(Ending::UseThisDevice, Ending::SwitchToAnotherPlayer, Ending::NewGame),
                         [](const auto& info) { return testing::PrintToString(info.param); });

/// A device that holds Nova's game loses its key, and the game goes on as a new device account's, which has no copy. A
/// login to Nova then sends the game away with its unread mail and a score of that account's, and that write is still
/// on its way when her sign-in gives her the game back: it is made anew for her copy, without the mail or the score,
/// and she is asked nothing.
TEST_F(TwoPlayers, AWriteOnItsWayWhenAGameKeptThroughALostKeyGoesBackToItsPlayerTakesNoneOfTheSwitchsMailOrScore) {
  {
    Device device("device", wire.Url(), Driver::Fixture("early"));
    device.LogIn(kNova);
    ASSERT_THAT(device.MailTitles(), ElementsAre("Welcome back, Nova"));
    device.Quit();
  }
  std::filesystem::remove_all(test::TempFolder() / "device" / "secrets");
  Device device("device", wire.Url());
  device.Do("run 3");
  const std::string accountId = device.PlayerId();
  ASSERT_NE(accountId, novaId);
  ASSERT_FALSE(device.IsShown("DlgDataVersionSelect"));
  device.Do("pref Key_HistoryHuman 2400");
  const int64_t versionOfNova = CopyVersion(novaId);

  device.StartLogIn(kNova);
  wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::TheRequestAloneIsLost);
  device.Do("tap DlgChangeAccount/btnLogin");
  device.Await("until Dialog/ButtonConfirm");  // The game could not be sent away: log in all the same?
  const Json queue = Json::parse(device.Do("pref Key_UploadQueue")["value"].get<std::string>());
  ASSERT_TRUE(queue["sending"]["holdings"]) << queue;
  const std::string onItsWay = queue["sending"]["name"];
  // The next write is lost too, so that it does not matter whether the one given up is tried again, 2 s after, before
  // or after the answer: as it was made it never reaches the server.
  wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::TheRequestAloneIsLost);
  device.Reload("Dialog/ButtonConfirm");
  ASSERT_EQ(device.PlayerId(), novaId);
  EXPECT_EQ(device.Name(), "Nova");
  device.PlayUntil([&] { return CopyVersion(novaId) != versionOfNova; }, 0.2);
  EXPECT_GT(CopyVersion(novaId), versionOfNova) << "the game never reached Nova's copy";
  EXPECT_EQ(CopyHolds(novaId, "emailSys"), Json()) << "Nova's copy holds the mail that the game holds";
  EXPECT_EQ(CopyHolds(novaId, "pendingScore"), Json()) << "Nova's copy holds the device account's score";
  EXPECT_EQ(CopyHolds(novaId, "player.name"), "Nova");
  EXPECT_EQ(wire.Passed(onItsWay), 0) << "the write was sent again as it was made, for the device account's copy";
  EXPECT_FALSE(device.IsShown("DlgDataVersionSelect"));
  EXPECT_THAT(device.MailTitles(), ElementsAre("Welcome back, Nova"));
  device.Quit();
}

TEST_F(NovaOnTwoDevices, ARefusedUploadOffersTheChoiceAtOnceThoughThePushOfTheWriteThatBeatItIsLost) {
  ASSERT_NO_FATAL_FAILURE(GiveNovaTwoDevicesAndAGift());
  Device second("second", wire.Url());
  wire.LosePush("\"SyncDataVer\"");
  ASSERT_NO_FATAL_FAILURE(HoldTheReturnsUploadWhileTheFirstLeaves(second));
  ASSERT_TRUE(wire.HasLostPush()) << "the first device's write was never pushed to the second";
  wire.Release();
  second.Await("until DlgHumanTransfered");
  second.Tap("DlgHumanTransfered/ButtonConfirm");
  EXPECT_NO_THROW(second.Await("until DlgDataVersionSelect")) << "the refusal offered no choice";
  second.Do("run 3");
  second.Quit();
}

TEST_F(NovaOnTwoDevices, ARefusalAndThePushOfTheWriteThatBeatItAskOnce) {
  ASSERT_NO_FATAL_FAILURE(GiveNovaTwoDevicesAndAGift());
  Device second("second", wire.Url());
  wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::Held);
  UploadNow(second);
  ASSERT_TRUE(PlayUntilCut(second, wire));
  {
    Device first("nova", backend);
    first.LogIn(kMike);  // Nova's copy takes her unread gift.
    ASSERT_EQ(first.Name(), "Mike");
    first.Quit();
  }
  // The play scene starts again, as after a return to Earth, and asks on the push alone; then the refusal comes.
  second.Do("scene PlayScene");
  ASSERT_TRUE(second.IsShown("DlgDataVersionSelect"));
  wire.Release();
  second.Do("run 3");
  ASSERT_EQ(CountShown(second, "DlgDataVersionSelect"), 1u) << "asked twice";
  ChooseAndReadTheGift(second, Choice::ThisDevice);
  second.Do("run 3");
  second.Quit();
}

TEST_F(NovaOnTwoDevices, ALoginWhoseUploadIsRefusedAsksOnlyItsOwnQuestion) {
  ASSERT_NO_FATAL_FAILURE(GiveNovaTwoDevicesAndAGift());
  Device second("second", wire.Url());
  wire.LosePush("\"SyncDataVer\"");
  {
    Device first("nova", backend);
    const int64_t before = CopyVersion(novaId);
    UploadNow(first);
    first.PlayUntil([&] { return CopyVersion(novaId) != before; }, 1);
    ASSERT_GT(CopyVersion(novaId), before);
    first.Kill();  // Before its leaving writes again, with a push that the second would not lose.
  }
  second.Do("run 1");
  ASSERT_TRUE(wire.HasLostPush()) << "the first device's write was never pushed to the second";

  second.StartLogIn(kMike);
  second.Do("tap DlgChangeAccount/btnLogin");
  ASSERT_NO_THROW(second.Await("until Dialog/ButtonConfirm"));
  second.Do("run 3");
  EXPECT_TRUE(ShowsText(second, "The cloud holds a newer copy of this game")) << second.Do("screen")["texts"];
  EXPECT_EQ(CountShown(second, "DlgDataVersionSelect"), 0u) << "a choice of copies was offered over the question";
  second.Quit();
}

/// Mike's other device has a score of its own pending, and is asked to choose between its game and his copy, in which a
/// switch on his first device parked that device's score; the parked score goes to the server before the copy is
/// replaced, and that first device writes his copy meanwhile.
TEST_F(TwoPlayers, AWriteThatLandsWhileThisDevicesGameIsBeingKeptIsNotReplacedAndThePlayerIsAskedAgain) {
  {
    Device second("mike-elsewhere", wire.Url(), Driver::Fixture("early"));
    second.LogIn(kMike);
    second.Do("pref Key_HistoryHuman 700");
    second.LeaveUnwritten();
  }
  {
    Device first("mike", wire.Url());
    first.Do("pref Key_HistoryHuman 2400");
    first.LogIn(kNova);  // Mike's score goes to his copy.
    first.Quit();
  }
  Device second("mike-elsewhere", wire.Url());
  ASSERT_TRUE(second.IsShown("DlgDataVersionSelect"));
  wire.CutAt("\"Prestige\"", test::WireCut::Moment::Held);
  second.Do("tap DlgDataVersionSelect/OnBtnUseLocal");
  ASSERT_TRUE(PlayUntilCut(second, wire));
  {
    Device first("mike", backend);
    first.LogIn(kMike);
    ASSERT_EQ(first.Name(), "Mike");
    first.Do("run 3");
    first.Quit();
  }
  const int64_t written = CopyVersion(mikeId);
  wire.Release();
  EXPECT_NO_THROW(second.Await("until DlgDataVersionSelect")) << "not asked again";
  second.Do("run 3");
  EXPECT_EQ(CopyVersion(mikeId), written) << "the write of Mike's first device was replaced";
  second.Quit();
}

/// Mike's device cannot send his game to his copy before a login to Nova, and he logs in anyway, with a score pending.
TEST_F(TwoPlayers, AScoreThatALoginAnywayLeavesUnsavedCountsForItsPlayerAtHisNextSignInAndNeverForTheNewOne) {
  Device device("mike", wire.Url());
  device.Do("pref Key_HistoryHuman " + std::to_string(kPendingOfMike));
  device.StartLogIn(kNova);
  wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::TheRequestAloneIsLost);
  device.Do("tap DlgChangeAccount/btnLogin");
  ASSERT_TRUE(PlayUntilCut(device, wire));
  ASSERT_NO_THROW(device.Await("until Dialog/ButtonConfirm"));
  ASSERT_TRUE(ShowsText(device, "could not be saved in the cloud"));
  device.Reload("Dialog/ButtonConfirm");
  ASSERT_EQ(device.PlayerId(), novaId);
  device.Tap("Canvas/Leaderboard");
  device.Do("run 3");
  EXPECT_EQ(TotalScore(novaId), 0) << "Mike's score counted for Nova";
  device.Tap("DlgLeaderboard/ButtonClose");

  device.LogIn(kMike);
  device.Do("run 3");
  device.Quit();
  EXPECT_EQ(TotalScore(mikeId), kPendingOfMike);
  EXPECT_EQ(TotalScore(novaId), 0);
}

/// Whether a score that waits for Mike on a device goes out at his sign-in on a login, at the sign-in of the next start
/// after that login was cut off, or only on opening the boards, since the sign-in's send was lost.
struct ScorePath {
  const char* name;
  bool loginCutOff;
  bool signInsSendLost;
};

void PrintTo(const ScorePath& path, std::ostream* out) { *out << path.name; }

/// A device plays as its own device account, logs in to Mike there, and loses only his password before his pending
/// score has reached the server: the score waits on the device for him.
class AWaitingScore : public TwoPlayers, public testing::WithParamInterface<ScorePath> {};

TEST_P(AWaitingScore, GoesOutOnItsPathAloneOnceAndIsForgottenWhenConfirmed) {
  const ScorePath& path = GetParam();
  constexpr double kWaiting = 2417;
  const std::string sent = "\"Human\":\"2417\"";
  std::string deviceId;
  ASSERT_NO_FATAL_FAILURE(LeaveAScoreWaitingForMike(wire, mikeId, kWaiting, deviceId));
  {
    auto device = StartAsDeviceAccount("device", wire.Url(), mikeId);
    ASSERT_TRUE(device);
    ASSERT_EQ(device->PlayerId(), deviceId);
    if (device->IsShown("DlgDataVersionSelect")) device->Tap("DlgDataVersionSelect/OnBtnUseLocal");
    device->Do("run 3");
    if (path.loginCutOff) {
      device->StartLogIn(kMike);
      wire.CutAt("\"Prestige\"", test::WireCut::Moment::BeforeTheRequest);
      device->Do("tap DlgChangeAccount/btnLogin");
      ASSERT_TRUE(PlayUntilCut(*device, wire));
      device->Kill();
    } else {
      device->LogIn(kMike);
      device->Do("run 3");
      device->Quit();
    }
  }
  ASSERT_EQ(wire.Passed(sent), path.loginCutOff ? 0 : 1);
  if (path.loginCutOff) {
    // The next start signs in as Mike.
    if (path.signInsSendLost) wire.CutAt("\"Prestige\"", test::WireCut::Moment::TheRequestAloneIsLost);
    Device device("device", wire.Url());
    device.Do("run 3");
    ASSERT_EQ(device.PlayerId(), mikeId);
    if (path.signInsSendLost) {
      ASSERT_TRUE(wire.HasCut());
      device.Await("gone Indicator");
      device.Do("run 35");  // The lost send gives up.
      device.Tap("Canvas/Leaderboard");
      device.Do("run 3");
    }
    device.Quit();
  }
  EXPECT_EQ(TotalScore(mikeId), kWaiting);
  EXPECT_EQ(wire.Passed(sent), 1) << "sent more than once";

  Device device("device", wire.Url());
  device.Do("run 3");
  device.Tap("Canvas/Leaderboard");
  device.Do("run 3");
  device.Quit();
  EXPECT_EQ(wire.Passed(sent), 1) << "sent again once the server had confirmed it";
  EXPECT_EQ(TotalScore(mikeId), kWaiting);
  EXPECT_EQ(TotalScore(deviceId), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, AWaitingScore,
                         testing::Values(ScorePath{"AtTheLoginsSignIn", false, false},
                                         ScorePath{"AtTheNextStartsSignIn", true, false},
                                         ScorePath{"OnOpeningTheBoards", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A switch from Mike to Nova was cut off after its sign-in, and the next run starts while the server cannot be
/// reached. Once it can, the switch goes on by itself, and is asked to again while its download is on its way.
TEST_F(TwoPlayers, AHeldSwitchAskedAgainWhileItsDownloadIsOnItsWayDownloadsOnceAndPaysOnce) {
  ASSERT_NO_FATAL_FAILURE(KillASwitchToNovaAfterItsSignIn());
  wire.SetDown(true);
  Device device("mike", wire.Url());
  device.Await("until DlgFinishSwitch");
  wire.CutAt("\"DownloadData\"", test::WireCut::Moment::Held);
  wire.SetDown(false);
  ASSERT_TRUE(PlayUntilCut(device, wire));
  // Each frame waits for the download's answer, so the player's touch on the button takes as few frames as it can,
  // and comes before the download gives up.
  const Json retry = device.Do("find DlgFinishSwitch/OnBtnRetry")["found"][0];
  const Json& rect = retry["rect"];
  const std::string at = fmt::format("{} {}", rect[0].get<double>() + rect[2].get<double>() / 2,
                                     rect[1].get<double>() + rect[3].get<double>() / 2);
  device.Do("down 0 " + at);
  device.Do("up 0");
  wire.Release();
  device.Await("gone DlgFinishSwitch");
  device.Do("until PlayScene");
  device.Do("run 3");
  EXPECT_EQ(wire.Passed("\"DownloadData\""), 1);
  ReadNovasMailThenMikesOnce(device);
  device.Quit();
}

}  // namespace
