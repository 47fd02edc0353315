// A choice between the game on a device and a newer copy, killed at each moment of it: after the restart the choice is
// finished, the mail that another device left in the copy pays once, and every pending score counts once.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kScoreOfSecond = 2400;
constexpr double kScoreOfFirst = 1200;
constexpr int kTapsOfFirst = 5;
constexpr int kTapsOfSecond = 3;

/// Where the choice is killed: at the first request that holds `request`, before or after it reaches the server.
struct ChoiceCut {
  std::string name;
  Choice choice;
  const char* request;
  test::WireCut::Moment moment;
};

void PrintTo(const ChoiceCut& cut, std::ostream* out) { *out << cut.name; }

/// Nova plays on two devices, each with a score that the server has not had. The second's play reaches her copy as it
/// leaves, and the first takes it in and plays on. The first then leaves her for Mike, which parks her unread gift and
/// its score in her copy; the second is then asked which game to keep.
class AChoiceOfGame : public TwoPlayers, public testing::WithParamInterface<ChoiceCut> {
 protected:
  void SetUp() override {
    TwoPlayers::SetUp();
    {
      Device second("second", wire.Url(), Driver::Fixture("early"));
      second.LogIn(kNova);
      ASSERT_THAT(second.ReadAllMail(), ElementsAre("Welcome back, Nova"));
      second.TapSky(kTapsOfSecond);
      tapsOfSecond = second.Game().second;
      second.Do("pref Key_HistoryHuman " + std::to_string(kScoreOfSecond));
      second.Quit();
    }
    MailGems(novaId, "Gift for Nova", 50);
    Device first("nova", wire.Url());
    first.Await("until DlgDataVersionSelect");
    first.Reload("DlgDataVersionSelect/OnBtnUseServer");
    ASSERT_EQ(first.Game().second, tapsOfSecond);
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Nova"));
    first.TapSky(kTapsOfFirst);
    tapsOfFirst = first.Game().second;
    first.Do("pref Key_HistoryHuman " + std::to_string(kScoreOfFirst));
    first.LogIn(kMike);
    ASSERT_EQ(first.Name(), "Mike");
    first.Quit();
    ASSERT_EQ(CopyTaps(novaId), tapsOfFirst);
  }

  int tapsOfFirst = 0;
  int tapsOfSecond = 0;
};

TEST_P(AChoiceOfGame, IsFinishedWhereverItIsKilledAndPaysAndCountsEverythingOnce) {
  const ChoiceCut& cut = GetParam();
  const char* button =
      cut.choice == Choice::ThisDevice ? "DlgDataVersionSelect/OnBtnUseLocal" : "DlgDataVersionSelect/OnBtnUseServer";
  {
    Device second("second", wire.Url());
    second.Await("until DlgDataVersionSelect");
    if (cut.request) {
      wire.CutAt(cut.request, cut.moment);
      second.Do("tap " + std::string(button));
      ASSERT_TRUE(PlayUntilCut(second, wire)) << "no " << cut.request;
      second.Kill();
    } else {
      second.Do("tap " + std::string(button));
      second.Do("run 3");
      second.Quit();
    }
    wire.Disarm();
  }
  ASSERT_NE(tapsOfSecond, tapsOfFirst);
  const int chosen = cut.choice == Choice::ThisDevice ? tapsOfSecond : tapsOfFirst;

  Device second("second", wire.Url());
  second.Do("run 3");
  second.Do("until PlayScene");
  second.Do("run 3");
  EXPECT_FALSE(second.IsShown("DlgDataVersionSelect")) << "the choice was forgotten";
  EXPECT_EQ(second.Game().second, chosen) << "the device has the other game";
  second.PlayUntil([&] { return CopyTaps(novaId) == chosen; }, 0.5);
  EXPECT_EQ(CopyTaps(novaId), chosen) << "the copy holds the other game";

  const int gems = second.Gems();
  EXPECT_THAT(second.ReadAllMail(), ElementsAre("Gift for Nova"));
  EXPECT_EQ(second.Gems(), gems + 50);
  second.Tap("Canvas/Leaderboard");  // A score that is still pending goes out at the latest when the boards are seen.
  second.Do("run 3");
  second.Quit();
  EXPECT_EQ(TotalScore(novaId), kScoreOfSecond + kScoreOfFirst);

  Device first("nova", wire.Url());
  first.LogIn(kNova);
  EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
  EXPECT_THAT(first.ReadAllMail(), IsEmpty()) << "the gift paid twice";
  first.Tap("Canvas/Leaderboard");
  first.Do("run 3");
  first.Quit();
  EXPECT_EQ(TotalScore(novaId), kScoreOfSecond + kScoreOfFirst);
  EXPECT_EQ(TotalScore(mikeId), 0);
}

/// Each choice, cut before its download, with the download's reply lost, after it, during and after the scores' send,
/// during its upload, and not at all.
std::vector<ChoiceCut> Cuts() {
  using Moment = test::WireCut::Moment;
  std::vector<ChoiceCut> cuts;
  for (const auto& [choice, name] :
       {std::pair(Choice::ThisDevice, "ThisDevice"), std::pair(Choice::TheCloud, "TheCloud")}) {
    for (const ChoiceCut& cut : {
             ChoiceCut{"BeforeTheDownload", choice, "\"DownloadData\"", Moment::BeforeTheRequest},
             ChoiceCut{"WhenTheDownloadsReplyIsLost", choice, "\"DownloadData\"", Moment::AfterTheRequest},
             ChoiceCut{"AfterTheDownload", choice, "\"Prestige\"", Moment::BeforeTheRequest},
             ChoiceCut{"DuringTheScore", choice, "\"Prestige\"", Moment::AfterTheRequest},
             ChoiceCut{"AfterTheScore", choice, "\"UploadData_v2\"", Moment::BeforeTheRequest},
             ChoiceCut{"DuringTheUpload", choice, "\"UploadData_v2\"", Moment::AfterTheRequest},
             ChoiceCut{"Never", choice, nullptr, Moment::BeforeTheRequest},
         }) {
      cuts.push_back(cut);
      cuts.back().name = std::string(name) + cut.name;
    }
  }
  return cuts;
}

INSTANTIATE_TEST_SUITE_P(Kills, AChoiceOfGame, testing::ValuesIn(Cuts()),
                         [](const auto& info) { return info.param.name; });

constexpr int kGemsOfFirstWrite = 321;
constexpr int kGemsOfSecondWrite = 654;

/// Nova's game is on a second device, whose writes the first device, which bound her account, has not seen.
class AnotherDevicesWrite : public TwoPlayers, public testing::WithParamInterface<Choice> {
 protected:
  void SetUp() override {
    TwoPlayers::SetUp();
    Device second("second", wire.Url(), Driver::Fixture("early"));
    second.LogIn(kNova);
    ASSERT_EQ(second.Name(), "Nova");
    second.Kill();  // Its leaving would write the copy.
  }

  /// The second device writes Nova's copy with that many Gems, once. With `losePush`, the first device, if it plays
  /// meanwhile, never hears of the write until it asks the server. With `pastTheWire`, the second reaches the server
  /// past the wire, whatever it holds.
  void WriteFromTheSecond(int gems, bool losePush = false, bool pastTheWire = false) {
    const std::string url = pastTheWire ? backend.Url() : wire.Url();
    Json game;
    {
      Device second("second", url);
      game = second.State();
      second.Kill();
    }
    game["player"]["rmb"] = std::to_string(gems);
    Device second("second", url, game);
    second.Do("run 3");
    if (losePush) wire.LosePush("SyncDataVer");
    UploadNow(second);
    second.PlayUntil([&] { return CopyGems(novaId) == gems; }, 0.5);
    ASSERT_EQ(CopyGems(novaId), gems);
    second.Kill();
  }
};

/// The first device is asked, and the second writes again before the first's answer has downloaded the copy that it
/// answers: the first is asked again, about the copy as it is now, and nothing of it is replaced meanwhile.
TEST_P(AnotherDevicesWrite, AfterTheQuestionIsAskedAgainAboutTheNewerCopyWhicheverAnswerIsGiven) {
  ASSERT_NO_FATAL_FAILURE(WriteFromTheSecond(kGemsOfFirstWrite));
  Device first("nova", wire.Url());
  first.Await("until DlgDataVersionSelect");
  const int gemsOfFirst = first.Gems();
  ASSERT_NE(gemsOfFirst, kGemsOfSecondWrite);
  ASSERT_EQ(first.Text("DlgDataVersionSelect/txtServerHC"), std::to_string(kGemsOfFirstWrite));

  ASSERT_NO_FATAL_FAILURE(WriteFromTheSecond(kGemsOfSecondWrite, true));
  ASSERT_TRUE(wire.HasLostPush());
  const int64_t version = CopyVersion(novaId);
  first.Do(GetParam() == Choice::ThisDevice ? "tap DlgDataVersionSelect/OnBtnUseLocal"
                                            : "tap DlgDataVersionSelect/OnBtnUseServer");
  const auto askedAboutTheNewer = [&first] {
    const Json found = first.Do("find DlgDataVersionSelect/txtServerHC")["found"];
    return std::ranges::any_of(found,
                               [](const Json& text) { return text["text"] == std::to_string(kGemsOfSecondWrite); });
  };
  first.PlayUntil(askedAboutTheNewer, 0.25);
  EXPECT_TRUE(askedAboutTheNewer()) << "not asked about the copy that the second device wrote since";
  EXPECT_EQ(first.Gems(), gemsOfFirst) << "the first device's game was replaced without its answer";
  first.Do("run 3");
  EXPECT_EQ(CopyVersion(novaId), version) << "the copy was replaced without an answer about it";
  EXPECT_EQ(CopyGems(novaId), kGemsOfSecondWrite);
  first.Quit();
}

/// "Keep this game" is tapped while the server cannot be reached, and the device plays on; once the link is back, in
/// the same run, the choice finishes: the copy takes the device's game, and nothing is asked again.
TEST_F(AnotherDevicesWrite, KeepingThisGameOfflineFinishesOnceTheServerIsBackInTheSameRun) {
  ASSERT_NO_FATAL_FAILURE(WriteFromTheSecond(kGemsOfFirstWrite));
  Device first("nova", wire.Url());
  first.Await("until DlgDataVersionSelect");
  const int gems = first.Gems();
  ASSERT_NE(gems, kGemsOfFirstWrite);
  wire.CutAt("\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest);
  wire.SetDown(true);
  first.Do("tap DlgDataVersionSelect/OnBtnUseLocal");
  ASSERT_TRUE(PlayUntilCut(first, wire));
  wire.DropCutConnections();
  first.Do("run 3");
  for (int alert = 0; alert < 3 && first.IsShown("Dialog/ButtonConfirm"); ++alert) first.Tap("Dialog/ButtonConfirm");
  first.Do("run 5");
  ASSERT_FALSE(first.IsShown("DlgDataVersionSelect"));
  ASSERT_EQ(CopyGems(novaId), kGemsOfFirstWrite);

  wire.SetDown(false);
  first.PlayUntil([&] { return CopyGems(novaId) == gems; }, 0.5);
  EXPECT_EQ(CopyGems(novaId), gems) << "the choice did not finish once the server was back";
  EXPECT_EQ(first.Gems(), gems);
  EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
  first.Quit();
}

/// The first device answers, and while the download that its answer makes is on its way, the second writes again, and
/// its push tells the first: the answer goes on with the one download that it made, and the first is asked again, about
/// the copy as it is now.
TEST_P(AnotherDevicesWrite, WrittenDuringTheAnswersDownloadMakesNoSecondDownloadAndAsksAgain) {
  ASSERT_NO_FATAL_FAILURE(WriteFromTheSecond(kGemsOfFirstWrite));
  Device first("nova", wire.Url());
  first.Await("until DlgDataVersionSelect");
  const int gemsOfFirst = first.Gems();
  const int downloadsBefore = wire.Passed("\"DownloadData\"");
  wire.CutAt("\"DownloadData\"", test::WireCut::Moment::Held);
  first.Do("patience 0");
  first.Do(GetParam() == Choice::ThisDevice ? "tap DlgDataVersionSelect/OnBtnUseLocal"
                                            : "tap DlgDataVersionSelect/OnBtnUseServer");
  ASSERT_TRUE(PlayUntilCut(first, wire));
  ASSERT_NO_FATAL_FAILURE(WriteFromTheSecond(kGemsOfSecondWrite, false, true));
  first.Do("run 2");  // The push of that write comes.
  wire.Release();
  first.Do("patience 2");
  first.Do("run 3");
  EXPECT_EQ(wire.Passed("\"DownloadData\"") - downloadsBefore, 1);
  EXPECT_EQ(first.Text("DlgDataVersionSelect/txtServerHC"), std::to_string(kGemsOfSecondWrite))
      << "not asked about the copy that the second device wrote since";
  EXPECT_EQ(first.Gems(), gemsOfFirst);
  EXPECT_EQ(CopyGems(novaId), kGemsOfSecondWrite);
  first.Quit();
}

INSTANTIATE_TEST_SUITE_P(Choices, AnotherDevicesWrite, testing::Values(Choice::ThisDevice, Choice::TheCloud),
                         [](const auto& info) { return info.param == Choice::ThisDevice ? "ThisDevice" : "TheCloud"; });

}  // namespace
